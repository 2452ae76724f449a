// What a player can tell about a swipe before making it: its first match step and the fall after.
#pragma once

#include <vector>

#include "play/rules/scan.h"

namespace pookle::autoplay {

struct Move {
    Cell from = 0;
    Cell to = 0;
};

// Every swap that the board accepts, each pair in both directions. It tries them all on the match
// scan, and so owes nothing to the game's own search for a hint.
[[nodiscard]] std::vector<Move> legalMoves(const Grid& grid);

struct Forecast {
    Grid after;  // What falls in from above is unknown, so those cells are empty.
    Marks marks;
    int points = 0;  // Roughly.
};

[[nodiscard]] Forecast forecast(const Grid& grid, Move move);

}  // namespace pookle::autoplay
