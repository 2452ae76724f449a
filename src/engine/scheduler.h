// The game clock, and the queue in which timers and transitions wait for their moment.
#pragma once

#include <cstdint>
#include <memory>
#include <queue>
#include <vector>

#include "engine/duration.h"

namespace pookle {

class Scheduler;

// A timer or a transition. The scheduler owns it; everyone else holds it weakly.
class Job : public std::enable_shared_from_this<Job> {
public:
    explicit Job(Scheduler& scheduler) : scheduler_(scheduler) {}
    Job(const Job&) = delete;
    Job& operator=(const Job&) = delete;
    virtual ~Job() = default;

    [[nodiscard]] bool ended() const { return ended_; }
    void end();

protected:
    [[nodiscard]] Scheduler& scheduler() const { return scheduler_; }
    [[nodiscard]] Duration due() const { return due_; }
    void wakeAt(Duration moment);
    void sleep() { ticket_ = 0; }

private:
    friend class Scheduler;

    virtual void wake() = 0;
    // Called once a frame, after everything that was due has run.
    virtual void show() {}
    // Lets go of all that the job carries.
    virtual void drop() = 0;

    Scheduler& scheduler_;
    Duration due_{};
    std::uint64_t ticket_ = 0;
    bool ended_ = false;
};

class Scheduler {
public:
    Scheduler() = default;
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;
    ~Scheduler();

    // Inside a timer or a completion this is the moment at which it was due.
    [[nodiscard]] Duration now() const { return now_; }
    [[nodiscard]] Duration frameEnd() const { return frameEnd_; }

    // Runs one frame: all that falls due within it, in time order. A job may run frames of its own
    // from inside it, and this one then goes on from where the last of those ended.
    void advance(Duration elapsed);

    void adopt(std::shared_ptr<Job> job) { jobs_.push_back(std::move(job)); }

    // Timers and transitions that have not ended.
    [[nodiscard]] int liveJobs() const;

    // A number never given out before.
    std::uint64_t nextTicket() { return ++lastTicket_; }

private:
    friend class Job;

    // An alarm whose ticket is no longer its job's has been called off.
    struct Alarm {
        Duration moment;
        std::uint64_t ticket;
        std::weak_ptr<Job> job;

        bool operator>(const Alarm& other) const {
            return moment != other.moment ? moment > other.moment : ticket > other.ticket;
        }
    };

    Duration now_{};
    Duration frameEnd_{};
    std::uint64_t lastTicket_ = 0;
    std::vector<std::shared_ptr<Job>> jobs_;
    std::priority_queue<Alarm, std::vector<Alarm>, std::greater<>> alarms_;
};

// The jobs that one owner has started. They end with the list.
class JobList {
public:
    explicit JobList(Scheduler& scheduler) : scheduler_(scheduler) {}
    JobList(const JobList&) = delete;
    JobList& operator=(const JobList&) = delete;
    ~JobList() { cancel(); }

    // Stops every job where it is; no completion runs.
    void cancel();
    [[nodiscard]] bool idle() const;

protected:
    [[nodiscard]] Scheduler& scheduler() const { return scheduler_; }
    void append(std::weak_ptr<Job> job);

private:
    Scheduler& scheduler_;
    std::vector<std::weak_ptr<Job>> jobs_;
};

}  // namespace pookle
