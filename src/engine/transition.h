// Transitions: a storyboard of moves, pauses and calls for one display object.
//
//     transitions.animate(piece)
//         .to({.scale = 2.5F, .rotation = 720}, 300ms)
//         .to({.scale = 1}, 300ms)
//         .holding(busy.hold())
//         .then([this] { landed(); });
//
// Each step starts at the moment the one before was due. When the object is removed the rest of the
// storyboard is dropped: no call runs, and every hold is released. A later move of a property takes
// it over from an earlier one, which still ends on time.
#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "engine/easing.h"
#include "engine/handle.h"
#include "engine/hold.h"
#include "engine/scheduler.h"

namespace pookle {

class Node;
class TransitionJob;

// Where a move leads; what is left out stays as it is. `scale` sets both axes.
struct Pose {
    std::optional<float> x;
    std::optional<float> y;
    std::optional<float> scale;
    std::optional<float> xScale;
    std::optional<float> yScale;
    std::optional<float> rotation;
    std::optional<float> alpha;
};

// Refers to a transition without owning it. Every call is harmless once it has ended.
class Transition {
public:
    Transition() = default;

    // A transition that belongs to no list: it ends by itself or with its object.
    static Transition of(Scheduler& scheduler, Handle<Node> target);

    Transition& to(const Pose& pose, Duration time, Easing easing = Easing::linear);
    // The pose is worked out when this step starts.
    template <std::invocable<const Node&> LatePose>
    Transition& to(LatePose pose, Duration time, Easing easing = Easing::linear) {
        return toLatePose(std::move(pose), time, easing);
    }
    Transition& wait(Duration time);
    Transition& then(Action action);
    // Carries the hold until the steps written before this one have ended.
    Transition& holding(Hold hold);
    Transition& thenRemove();

    void cancel() const;
    [[nodiscard]] bool running() const;

private:
    friend class TransitionList;

    Transition& toLatePose(std::function<Pose(const Node&)> pose, Duration time, Easing easing);

    std::weak_ptr<TransitionJob> job_;
};

class TransitionList : public JobList {
public:
    using JobList::JobList;

    Transition animate(Handle<Node> target);
};

}  // namespace pookle
