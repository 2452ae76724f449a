/*
 * Plays a storyboard on one node: moves interpolate its properties from frame to frame, and
 * actions run in order between them. The methods of Transition append steps to a job that the
 * scheduler owns. A move that opens the storyboard begins at once, while other steps wait in a
 * queue; each wake finishes the current move and works through the queue up to the next one.
 * Claims stored in the node settle which transition may write a property when several overlap.
 */
#include "engine/transition.h"

#include <array>
#include <utility>
#include <variant>
#include <vector>

#include "engine/node.h"

namespace pookle {
namespace {

// The order must match targetsOf and the node's claims_, since all are read with the same index.
constexpr std::array<float Node::*, Node::animatedProperties> properties{
    &Node::x, &Node::y, &Node::xScale, &Node::yScale, &Node::rotation, &Node::alpha};

using Targets = std::array<std::optional<float>, properties.size()>;

// A single axis wins over scale: scale 2 with xScale 3 gives 3 across and 2 down.
Targets targetsOf(const Pose& pose) {
    return {pose.x,
            pose.y,
            pose.xScale ? pose.xScale : pose.scale,
            pose.yScale ? pose.yScale : pose.scale,
            pose.rotation,
            pose.alpha};
}

struct Move {
    Pose pose;
    std::function<Pose(const Node&)> latePose;
    Duration time{};
    Easing easing = Easing::linear;
};

}  // namespace

class TransitionJob final : public Job {
public:
    TransitionJob(Scheduler& scheduler, Handle<Node> target)
        : Job(scheduler), target_(std::move(target)) {}

    // A storyboard that does not open with a move still starts from the frame loop.
    void start() { wakeAt(scheduler().now()); }

    void append(std::variant<Move, Action> step) {
        if (ended()) return;
        if (const auto* move = std::get_if<Move>(&step); move != nullptr && blank_ && target_) {
            begin(*move);
        } else {
            steps_.push_back(std::move(step));
        }
        blank_ = false;
    }

    [[nodiscard]] const Handle<Node>& target() const { return target_; }

private:
    // The new claim covers just the properties the pose names, so an older move stops writing
    // those and keeps its others. Inside a wake now() is the moment at which the previous step was
    // due, so two moves of 300 end at 600 whatever the frame lengths.
    void begin(const Move& move) {
        Node& node = *target_;
        to_ = targetsOf(move.latePose ? move.latePose(node) : move.pose);
        claim_ = scheduler().nextTicket();
        for (std::size_t i = 0; i < properties.size(); ++i) {
            from_[i] = node.*properties[i];
            if (to_[i]) node.claims_[i] = claim_;
        }
        easing_ = move.easing;
        began_ = scheduler().now();
        wakeAt(began_ + move.time);
    }

    void apply(float share) {
        Node& node = *target_;
        for (std::size_t i = 0; i < properties.size(); ++i) {
            const std::optional<float>& to = to_[i];
            if (!to || node.claims_[i] != claim_) continue;
            node.*properties[i] = from_[i] * (1 - share) + *to * share;
        }
    }

    void wake() override {
        if (target_) apply(1);
        while (target_ && !ended() && next_ < steps_.size()) {
            // Taken out of the queue first, so that the step survives if its action appends to
            // steps_ or clears it. What it captured is released before the next step is taken.
            const auto step = std::exchange(steps_[next_++], Action());
            if (const auto* move = std::get_if<Move>(&step)) return begin(*move);
            std::get<Action>(step)();
        }
        end();
    }

    void show() override {
        if (!target_) return end();
        const auto share = inSeconds(scheduler().now() - began_) / inSeconds(due() - began_);
        apply(ease(easing_, static_cast<float>(share)));
    }

    void drop() override { steps_.clear(); }

    Handle<Node> target_;
    std::vector<std::variant<Move, Action>> steps_;
    std::size_t next_ = 0;
    bool blank_ = true;

    // The move under way.
    std::array<float, properties.size()> from_{};
    // Empty until a move begins, so the wake set by start() writes nothing when the storyboard
    // opens with an action.
    Targets to_;
    std::uint64_t claim_ = 0;
    Easing easing_ = Easing::linear;
    Duration began_{};
};

Transition Transition::of(Scheduler& scheduler, Handle<Node> target) {
    const auto job = std::make_shared<TransitionJob>(scheduler, std::move(target));
    scheduler.adopt(job);
    job->start();
    Transition transition;
    transition.job_ = job;
    return transition;
}

Transition& Transition::to(const Pose& pose, Duration time, Easing easing) {
    if (const auto job = job_.lock()) job->append(Move{pose, nullptr, time, easing});
    return *this;
}

Transition& Transition::toLatePose(std::function<Pose(const Node&)> pose, Duration time,
                                   Easing easing) {
    if (const auto job = job_.lock()) job->append(Move{{}, std::move(pose), time, easing});
    return *this;
}

// An empty pose claims no property, so only time passes.
Transition& Transition::wait(Duration time) {
    return to(Pose{}, time);
}

Transition& Transition::then(Action action) {
    // Empty actions are left out here because wake calls what it finds without testing it.
    if (const auto job = job_.lock(); job && action) job->append(std::move(action));
    return *this;
}

// The action does nothing; its capture keeps the hold until the step is done or the queue is
// cleared.
Transition& Transition::holding(Hold hold) {
    return then([hold = std::move(hold)] {});
}

Transition& Transition::thenRemove() {
    if (const auto job = job_.lock()) then([target = job->target()] { target.remove(); });
    return *this;
}

void Transition::cancel() const {
    if (const auto job = job_.lock()) job->end();
}

bool Transition::running() const {
    const auto job = job_.lock();
    return job && !job->ended() && job->target();
}

Transition TransitionList::animate(Handle<Node> target) {
    Transition transition = Transition::of(scheduler(), std::move(target));
    append(transition.job_);
    return transition;
}

}  // namespace pookle
