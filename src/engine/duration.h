// Game time: it starts at zero with the engine and moves only when a frame is stepped.
#pragma once

#include <chrono>

namespace pookle {

using Duration = std::chrono::microseconds;
using namespace std::chrono_literals;

[[nodiscard]] constexpr double inSeconds(Duration time) {
    return std::chrono::duration<double>(time).count();
}

}  // namespace pookle
