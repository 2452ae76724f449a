/*
 * Runs jobs against a clock that advance() moves. Within a frame it wakes jobs as the alarm queue
 * yields them, with the clock set to each alarm's own moment, then shows the live jobs at the
 * frame's end and discards the ended ones.
 */
#include "engine/scheduler.h"

#include <algorithm>
#include <utility>

namespace pookle {
namespace {

bool hasEnded(const std::weak_ptr<Job>& handle) {
    const auto job = handle.lock();
    return !job || job->ended();
}

}  // namespace

void Job::end() {
    // Marked first, so a nested call to end() returns at once.
    if (std::exchange(ended_, true)) return;
    sleep();
    drop();
}

// The new ticket makes the job's earlier alarms stale; they stay in the queue until advance()
// skips them.
void Job::wakeAt(Duration moment) {
    due_ = moment;
    ticket_ = scheduler_.nextTicket();
    scheduler_.alarms_.push({moment, ticket_, weak_from_this()});
}

Scheduler::~Scheduler() {
    // What one job carries may own another job, so all end before any is destroyed.
    for (const auto& job : jobs_) job->end();
}

void Scheduler::advance(Duration elapsed) {
    frameEnd_ = now_ + elapsed;
    while (!alarms_.empty() && alarms_.top().moment <= frameEnd_) {
        const Alarm alarm = alarms_.top();
        alarms_.pop();
        const auto job = alarm.job.lock();
        if (!job || job->ticket_ != alarm.ticket) continue;
        now_ = alarm.moment;
        // If this sets an alarm that is due by the frame's end, the same loop serves it.
        job->wake();
    }
    now_ = frameEnd_;
    for (const auto& job : jobs_) {
        if (!job->ended()) job->show();
    }
    std::erase_if(jobs_, [](const auto& job) { return job->ended(); });
}

int Scheduler::liveJobs() const {
    return static_cast<int>(
        std::ranges::count_if(jobs_, [](const auto& job) { return !job->ended(); }));
}

void JobList::cancel() {
    for (const auto& handle : std::exchange(jobs_, {})) {
        if (const auto job = handle.lock()) job->end();
    }
}

bool JobList::idle() const {
    return std::ranges::all_of(jobs_, hasEnded);
}

void JobList::append(std::weak_ptr<Job> job) {
    if (jobs_.size() == jobs_.capacity()) std::erase_if(jobs_, hasEnded);
    jobs_.push_back(std::move(job));
}

}  // namespace pookle
