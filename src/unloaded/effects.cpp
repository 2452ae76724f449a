/*
 * Gives display objects their entrances by queuing chains of transitions on the caller's list. The
 * wobbles share one routine that walks a table of beats, and the two slides share another. Where
 * an object comes to rest is read from it at the time of the call, so it should be standing in its
 * final place by then.
 */
#include "unloaded/effects.h"

#include <array>
#include <span>

namespace pookle::unloaded::effects {
namespace {

// One step of a wobble: how long it takes and the scale it ends on.
struct Beat {
    Duration time;
    float scale;
};

// Serves both the shifts in position and the tilts, so a change alters the two together.
constexpr int jitterRange = 10;

// These beats add up to 800 ms, and the closing step of 150 ms in `jiggle` makes 950.
constexpr std::array<Beat, 4> objectJiggle{
    {{150ms, 0.8F}, {250ms, 1.15F}, {150ms, 0.9F}, {250ms, 1.1F}}};
// 1050 ms here and the closing 150 make 1200. The first beat swells the child to 1.5 before it
// settles.
constexpr std::array<Beat, 5> childJiggle{
    {{150ms, 1.5F}, {250ms, 0.8F}, {250ms, 1.15F}, {150ms, 0.9F}, {250ms, 1.1F}}};
// 375 ms, between the 200 ms of shrinking and the last 50 ms in `droppov`, which makes 625.
constexpr std::array<Beat, 3> rocking{{{200ms, 1.2F}, {75ms, 0.9F}, {100ms, 1.1F}}};

// Every beat is measured from where the object stands now, so the wobble never drifts.
void jiggle(TransitionList& transitions, Node& node, std::span<const Beat> beats,
            float restRotation, Random& random) {
    Transition chain = transitions.animate(Handle(node));
    for (const auto& [time, scale] : beats) {
        chain.to({.x = node.x + random.jitter(jitterRange),
                  .y = node.y + random.jitter(jitterRange),
                  .scale = scale,
                  .rotation = node.rotation + random.jitter(jitterRange)},
                 time);
    }
    chain.to({.x = node.x, .y = node.y, .scale = 1, .rotation = restRotation}, 150ms);
}

}  // namespace

// The rest rotation is 0, so a tilted object ends upright; `dropit_custom` passes each child's own
// rotation instead. The handle is dereferenced and must not be empty.
void dropit(TransitionList& transitions, const Handle<Node>& object, Random& random) {
    jiggle(transitions, *object, objectJiggle, 0, random);
}

// The negated overshoot swaps the two swings. With a rest at 100 and an overshoot of 20 the object
// goes to 80, then to 120, then to 100.
void showup(TransitionList& transitions, const Handle<Node>& object, float starty,
            float overshoot) {
    showdown(transitions, object, starty, -overshoot);
}

void showdown(TransitionList& transitions, const Handle<Node>& object, float starty,
              float overshoot) {
    // Has to be read before the next line overwrites `y`, or the object would come to rest at its
    // starting point.
    const float rest = object->y;
    object->y = starty;
    transitions.animate(object)
        .to({.y = rest + overshoot}, 200ms)
        .to({.y = rest - overshoot}, 100ms)
        .to({.y = rest}, 100ms);
}

void dropit_custom(TransitionList& transitions, const Group& group, Random& random) {
    for (const auto& child : group.children()) {
        jiggle(transitions, *child, childJiggle, child->rotation, random);
    }
}

void droppov(const Group& group, TransitionList& transitions, Random& random) {
    for (const auto& child : group.children()) {
        const float origr = child->rotation;
        // Takes effect at once, so the child is already large when the shrinking begins.
        child->setScale(3);
        Transition chain = transitions.animate(Handle(*child)).to({.scale = 0.8F}, 200ms);
        float rotation = origr;
        for (const auto& [time, scale] : rocking) {
            // Each tilt adds to the one before, unlike in `jiggle`, so the child may stray by up
            // to three jitters. The closing step brings it back to `origr`.
            rotation += random.jitter(jitterRange);
            chain.to({.scale = scale, .rotation = rotation}, time);
        }
        chain.to({.scale = 1, .rotation = origr}, 50ms);
    }
}

}  // namespace pookle::unloaded::effects
