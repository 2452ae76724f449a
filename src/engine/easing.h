// The curves along which a transition moves.
#pragma once

namespace pookle {

enum class Easing { linear, inOutBack, outBounce, inOutBounce, outInBounce };

// How far along its way a transition is after the given share (0 to 1) of its time.
[[nodiscard]] float ease(Easing easing, float time);

}  // namespace pookle
