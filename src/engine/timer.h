// One-shot and repeating timers on the game clock.
#pragma once

#include <memory>

#include "engine/hold.h"
#include "engine/scheduler.h"

namespace pookle {

class TimerJob;

// Refers to a timer without owning it. Every call is harmless once the timer has ended.
class Timer {
public:
    Timer() = default;

    static Timer after(Scheduler& scheduler, Duration delay, Action action);
    // Repeats until cancelled, at most once a frame.
    static Timer every(Scheduler& scheduler, Duration period, Action action);

    void cancel() const;
    void pause() const;
    void resume() const;
    void setRunning(bool running) const { running ? resume() : pause(); }

    // Started and not yet ended; it may be paused.
    [[nodiscard]] bool exists() const;
    [[nodiscard]] bool paused() const;

private:
    friend class TimerList;
    static Timer start(Scheduler& scheduler, Duration delay, bool repeats, Action action);

    std::weak_ptr<TimerJob> job_;
};

// Owns a timer: it is cancelled when replaced and when its owner goes.
class OwnedTimer : public Timer {
public:
    OwnedTimer() = default;
    OwnedTimer(const OwnedTimer&) = delete;
    OwnedTimer& operator=(const OwnedTimer&) = delete;
    ~OwnedTimer() { cancel(); }

    OwnedTimer& operator=(Timer timer) {
        cancel();
        Timer::operator=(std::move(timer));
        return *this;
    }
};

class TimerList : public JobList {
public:
    using JobList::JobList;

    Timer after(Duration delay, Action action);
    Timer every(Duration period, Action action);
};

}  // namespace pookle
