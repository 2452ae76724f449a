// Levels that no designer would make: nearly every kind of obstacle, goal and hazard on one board.
#pragma once

#include <cstdint>

#include "autoplay/plan.h"

namespace pookle {

// Deals a level that passes the level checks, and has the automatic player play it. The seed also
// picks the mode and the device, whether there is chaos, and whether special pieces are handed out
// all through the game.
[[nodiscard]] autoplay::Outcome playCrowdedLevel(
    std::uint64_t seed, autoplay::SceneKind scene = autoplay::SceneKind::live);

}  // namespace pookle
