// What must be true of a board at rest. Each check throws at the first fault that it finds.
#pragma once

#include <fmt/format.h>

#include <stdexcept>
#include <utility>

#include "play/board/playfield.h"

namespace pookle::autoplay {

// The play scene's promises, by their numbers.
enum class Promise {
    comesToRest = 1,
    tidyAtRest,
    goalsHold,
    hintsHold,
    panelsPause,
    oneResult,
    leavesNothing,
};

template <class... Args>
void require(bool kept, Promise promise, fmt::format_string<Args...> fault, Args&&... args) {
    if (kept) return;
    throw std::runtime_error(fmt::format("promise {}: {}", static_cast<int>(promise),
                                         fmt::format(fault, std::forward<Args>(args)...)));
}

// Each board cell holds one piece that agrees with it, and nothing is left to be matched.
void inspectCells(const Playfield& field);

// Once the last looks have ended: each piece stands on its cell, whole and at its rest size, and
// nothing else lies among them. The pieces of a hint may pulse.
void inspectLooks(const Playfield& field, const Cells& hinted);

// Each box agrees with the board, and each open goal can still be met.
void inspectGoals(const Playfield& field);

// By a count of our own, and the score.
[[nodiscard]] bool goalsMet(const Playfield& field);

// The hint's last cell can be swiped so that the others go with it.
void inspectHint(const Grid& grid, const Cells& hinted);

}  // namespace pookle::autoplay
