/*
 * Keeps things moving by putting a repeating tick into a holder's timer. The public methods go
 * through loop, which hands the tick the live target and the engine's clock. waddle and backforth
 * work out a pose afresh from that clock, while spin adds to the rotation it finds. A holder has
 * one such timer, so starting another motion on it replaces the one before.
 */
#include "fx/idlemotions.h"

#include <fmt/core.h>

#include <utility>
#include <vector>

#include "fx/wave.h"

namespace pookle {
namespace {

constexpr Duration idleTick = 200ms;
constexpr double swayPace = 2.5;
constexpr Wave glow{0.5F, 0.1F, 2};
constexpr int ticksOfABlink = 3;

// Both wings hinge on the body's axis.
void addWings(Group& holder, std::vector<Handle<Node>>& wings, std::string_view left,
              std::string_view right, Size size, float y, float alpha) {
    for (const auto& [image, hinge] : {std::pair{left, 1.0F}, std::pair{right, 0.0F}}) {
        const auto wing = holder.addImage(image, size, {0, y});
        // An anchor of 1 puts the left wing's right edge on x 0 and an anchor of 0 puts the right
        // wing's left edge there, so narrowing either wing folds it towards the body.
        wing->anchor.x = hinge;
        wing->alpha = alpha;
        wings.emplace_back(wing);
    }
}

}  // namespace

void IdleMotions::loop(const Handle<Node>& target, const Handle<Node>& holder, Duration period,
                       Tick tick) {
    holder->lightuptimer = engine_.every(period, [this, target, holder, tick = std::move(tick)] {
        target ? tick(*target, engine_.now()) : holder->lightuptimer.cancel();
    });
}

void IdleMotions::waddle(const Handle<Node>& target, const Handle<Node>& holder, float amplitude,
                         Duration period) {
    const Wave sway{0, amplitude, swayPace};
    loop(target, holder, period,
         [sway](Node& node, Duration now) { node.rotation = sway.sine(now); });
}

void IdleMotions::spin(const Handle<Node>& target, const Handle<Node>& holder, float step,
                       Duration period, bool pulse) {
    loop(target, holder, period, [step, pulse](Node& node, Duration now) {
        // The default 12 degrees every 200 ms make a full turn in 6 seconds.
        node.rotation += step;
        if (pulse) node.alpha = glow.cosine(now);
    });
}

void IdleMotions::backforth(const Handle<Node>& target, const Handle<Node>& holder, float amplitude,
                            Duration delay) {
    // The middle of the sway is the x at the time of the call, even when the motion starts after a
    // delay.
    const Wave sway{target->x, amplitude, swayPace};
    const auto start = [this, target, holder, sway] {
        if (!target) return;
        loop(target, holder, idleTick,
             [sway](Node& node, Duration now) { node.x = sway.sine(now); });
    };
    if (delay <= 0ms) return start();
    holder->lightuptimer = engine_.after(delay, start);
}

void IdleMotions::butterfly(const Handle<Group>& holder, float size, float flapspeed, int wingset,
                            bool shadow) {
    std::vector<Handle<Node>> wings;
    if (shadow) {
        addWings(*holder, wings, "movingimg/wing1s.png", "movingimg/wing2s.png",
                 Size{0.6F, 0.7F} * size, 4, 0.2F);
    }
    holder->addImage("movingimg/butbody.png", Size{0.13F, 0.35F} * size, {0, 5});
    addWings(*holder, wings, fmt::format("movingimg/wing{}l.png", wingset),
             fmt::format("movingimg/wing{}r.png", wingset), Size{0.5F, 0.7F} * size, 0, 1);

    const Wave flap{0.8F, 0.25F, flapspeed};
    // In a holder that was empty, child 0 is a shadow wing, or the body when there is no shadow.
    // Using its timer leaves the holder's own free for another motion.
    loop(holder, holder->child(0), idleTick, [wings, flap](Node&, Duration now) {
        for (const auto& wing : wings) {
            if (wing) wing->xScale = flap.cosine(now);
        }
    });
}

void IdleMotions::BlinkEyes(const Handle<Node>& holder, const Handle<Group>& eyes, int slowness) {
    // Anchored at the bottom, the pookle breathes about its feet.
    eyes->anchorChildren = true;
    eyes->anchor.y = 1;
    eyes->y = 20;

    // Writing 21.0 keeps the division fractional: the default 12 gives 1.75, not 1.
    const Wave breath{0.9F, 0.03F, 21.0 / slowness};
    const int duration = engine_.random.upTo(4) * 20;
    loop(eyes, holder, 100ms,
         [breath, duration, lids = eyes->child(1), tick = 0](Node& node, Duration now) mutable {
             node.yScale = breath.cosine(now);
             // With a duration of 40 the count runs from 0 to 40 and starts over, so the lids show
             // for 3 ticks in 41, or 0.3 of 4.1 seconds.
             tick = (tick + 1) % (duration + 1);
             if (lids) lids->isVisible = tick < ticksOfABlink;
         });
}

}  // namespace pookle
