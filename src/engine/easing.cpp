#include "engine/easing.h"

namespace pookle {
namespace {

float inBack(float t) {
    constexpr float overshoot = 1.70158F * 1.525F;
    return t * t * ((overshoot + 1) * t - overshoot);
}

// A fall and three ever smaller bounces, all arcs of one parabola.
float outBounce(float t) {
    const float time = t * 2.75F;
    const auto arc = [time](float peak, float height) {
        return (time - peak) * (time - peak) + height;
    };
    if (time < 1) return arc(0, 0);
    if (time < 2) return arc(1.5F, 0.75F);
    if (time < 2.5F) return arc(2.25F, 0.9375F);
    return arc(2.625F, 0.984375F);
}

float inBounce(float t) {
    return 1 - outBounce(1 - t);
}

// The curve over the first half, and its mirror image over the second.
float thereAndMirrored(float (*curve)(float), float t) {
    return t < 0.5F ? curve(2 * t) / 2 : 1 - curve(2 - 2 * t) / 2;
}

}  // namespace

float ease(Easing easing, float time) {
    switch (easing) {
        case Easing::linear: break;
        case Easing::inOutBack: return thereAndMirrored(inBack, time);
        case Easing::outBounce: return outBounce(time);
        case Easing::inOutBounce: return thereAndMirrored(inBounce, time);
        case Easing::outInBounce: return thereAndMirrored(outBounce, time);
    }
    return time;
}

}  // namespace pookle
