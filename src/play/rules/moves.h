// Which swaps the board allows, which of them fire a combination, and the search for a move.
#pragma once

#include <optional>

#include "play/rules/grid.h"

namespace pookle {

enum class Combination {
    none,
    stripedStriped,
    cross,
    wrappedWrapped,
    bombBomb,
    bombStriped,
    bombWrapped,
    bombOther,
};

// The same in either order.
[[nodiscard]] Combination combinationOf(const Contents& one, const Contents& other);

[[nodiscard]] bool canswipe(const Grid& grid, Cell from, Step direction);

struct PossibleMove {
    Cell mover = 0;
    Cell destination = 0;
    Cells hintlist;  // The pieces to point out, the mover last.
};

// The first move in cell order that the swap accepts.
[[nodiscard]] std::optional<PossibleMove> findmove(const Grid& grid);

// Whether the board has a move or can still come to have one: some deal of new colours to its plain
// pieces, such as a reshuffle makes, leaves it at rest and with one. Besides a deal, only the
// hazards change a board without a move: the pest eats, dynamite leaves an obstacle, and the ice
// crawler freezes while it has something to freeze, which the board alone does not tell.
[[nodiscard]] bool canEverMove(const Grid& grid, bool crawlerCanFreeze);

}  // namespace pookle
