// Counting in level records of any age.
#pragma once

#include <algorithm>
#include <array>

#include "play/rules/levelrecord.h"

namespace pookle {

// The cells whose dark pulp is just so deep, in rising order.
template <class Record>
Cells pulpCells(const Record& level, int layers) {
    Cells cells;
    for (const auto& pulp : level.jelly) {
        if (pulp.layers == layers) cells.push_back(pulp.cell);
    }
    std::ranges::sort(cells);
    return cells;
}

// Moves, seconds and score cap.
using Limits = std::array<int, 3>;

template <class Record>
Limits limitsOf(const Record& level) {
    return {level.movesleft, level.expires, level.scorecap};
}

}  // namespace pookle
