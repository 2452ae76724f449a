/*
 * Queues short animations on the caller's transition list. Each one changes or reads the object's
 * current state at the call and returns the transition for chaining.
 */
#include "gameconfig/display.h"

namespace pookle {

Transition popdot(TransitionList& transitions, const Handle<Node>& object, bool raise) {
    object->setScale(0.01F);
    object->alpha = 1;
    return transitions.animate(object)
        .to({.scale = 1.5F}, 200ms)
        .then([object, raise] {
            if (raise) object->toFront();
        })
        .to({.scale = 1}, 200ms);
}

Transition popdown(TransitionList& transitions, const Handle<Node>& object) {
    constexpr float aboveScreen = -400;
    constexpr float bounce = 30;
    // The resting place is read before the object is lifted, so it must not be in mid-fall
    // already. At rest at 200, it goes from -400 to 230, 170 and back to 200.
    const float origy = object->y;
    object->y = aboveScreen;
    return transitions.animate(object)
        .to({.y = origy + bounce}, 300ms)
        .to({.y = origy - bounce}, 100ms)
        .to({.y = origy}, 150ms);
}

Transition shakeit(TransitionList& transitions, Random& random, const Handle<Node>& object,
                   int amplitude, Duration step) {
    constexpr int jolts = 10;
    constexpr int verticalAmplitude = 10;
    const Vec2 rest = object->position();
    // Each jolt is measured from the resting place, so the shifts do not add up. The generator is
    // held by reference and must outlive the shake.
    const auto jolt = [&random, rest, amplitude](const Node&) {
        return Pose{.x = rest.x + random.jitter(amplitude),
                    .y = rest.y + random.jitter(verticalAmplitude)};
    };

    Transition shake = transitions.animate(object);
    for (int i = 0; i < jolts; ++i) shake.to(jolt, step);
    return shake.to({.x = rest.x, .y = rest.y}, step);
}

}  // namespace pookle
