/*
 * Runs an action once or repeatedly at moments on the scheduler's clock. The scheduler owns the
 * jobs, while Timer and TimerList refer to them weakly, so a call on a job that is gone does
 * nothing. Pausing sets the remaining time aside and puts the job to sleep; resuming counts that
 * time from the new moment.
 */
#include "engine/timer.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace pookle {

class TimerJob final : public Job {
public:
    TimerJob(Scheduler& scheduler, Duration period, bool repeats, Action action)
        : Job(scheduler),
          period_(period),
          repeats_(repeats),
          action_(std::make_shared<Action>(std::move(action))) {}

    void start() { wakeAt(scheduler().now() + period_); }

    // Due at 500 and paused at 200, it keeps 300; resumed at 1000, it is due at 1300. A second
    // pause is ignored, as it would measure against a later clock.
    void pause() {
        if (ended() || paused()) return;
        remaining_ = due() - scheduler().now();
        sleep();
    }

    void resume() {
        if (ended() || !remaining_) return;
        wakeAt(scheduler().now() + *remaining_);
        remaining_.reset();
    }

    [[nodiscard]] bool paused() const { return remaining_.has_value(); }

private:
    void wake() override {
        const auto action = action_;  // Outlives a cancel from inside the action.
        if (repeats_) {
            // Due at 100 with a period of 10, in a frame that ends at 116, it comes next at 117:
            // missed rounds are skipped. This precedes the call so that a cancel or pause inside
            // the action applies to the next round.
            wakeAt(std::max(due() + period_, scheduler().frameEnd() + Duration(1)));
        } else {
            end();
        }
        (*action)();
    }

    void drop() override { action_.reset(); }

    Duration period_;
    bool repeats_;
    std::shared_ptr<Action> action_;
    std::optional<Duration> remaining_;
};

Timer Timer::start(Scheduler& scheduler, Duration delay, bool repeats, Action action) {
    const auto job = std::make_shared<TimerJob>(scheduler, delay, repeats, std::move(action));
    // Without this the job would die on return, since the timer holds it weakly.
    scheduler.adopt(job);
    job->start();
    Timer timer;
    timer.job_ = job;
    return timer;
}

Timer Timer::after(Scheduler& scheduler, Duration delay, Action action) {
    return start(scheduler, delay, false, std::move(action));
}

Timer Timer::every(Scheduler& scheduler, Duration period, Action action) {
    return start(scheduler, period, true, std::move(action));
}

void Timer::cancel() const {
    if (const auto job = job_.lock()) job->end();
}

void Timer::pause() const {
    if (const auto job = job_.lock()) job->pause();
}

void Timer::resume() const {
    if (const auto job = job_.lock()) job->resume();
}

bool Timer::exists() const {
    const auto job = job_.lock();
    return job && !job->ended();
}

bool Timer::paused() const {
    const auto job = job_.lock();
    return job && !job->ended() && job->paused();
}

Timer TimerList::after(Duration delay, Action action) {
    Timer timer = Timer::after(scheduler(), delay, std::move(action));
    append(timer.job_);
    return timer;
}

Timer TimerList::every(Duration period, Action action) {
    Timer timer = Timer::every(scheduler(), period, std::move(action));
    append(timer.job_);
    return timer;
}

}  // namespace pookle
