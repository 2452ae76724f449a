// The player's judgement: about that of a good casual human, who looks one move ahead.
// The levels' limits are tuned against it, so a change here changes what their figures mean.
#pragma once

#include <optional>

#include "autoplay/forecast.h"
#include "engine/random.h"

namespace pookle::autoplay {

// All that the player knows.
struct Sight {
    Grid grid;           // Every mystery piece looks alike in it.
    PerCell<int> fuses;  // Seconds left on a stick of dynamite.
    bool seeksEggs = false;
    bool seeksPoints = false;
};

// The move that does most for the goals still open; nothing when the board has none.
[[nodiscard]] std::optional<Move> chooseMove(const Sight& sight, Random& whim);

}  // namespace pookle::autoplay
