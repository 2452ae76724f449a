// A value that swings about a middle, for things that rock, breathe or flap.
#pragma once

#include <cmath>

#include "engine/duration.h"

namespace pookle {

struct Wave {
    float middle = 0;
    float amplitude = 0;
    double pace = 1;  // In radians a second.

    [[nodiscard]] float sine(Duration time) const {
        return middle + amplitude * static_cast<float>(std::sin(pace * inSeconds(time)));
    }
    [[nodiscard]] float cosine(Duration time) const {
        return middle + amplitude * static_cast<float>(std::cos(pace * inSeconds(time)));
    }
};

}  // namespace pookle
