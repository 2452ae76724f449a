// The board as plain data, on which the rules work.
#pragma once

#include <string>

#include "play/rules/contents.h"
#include "play/rules/layout.h"

namespace pookle {

struct Square : Contents {
    int pulp = 0;              // Dark-pulp layers on the tile.
    bool currentmove = false;  // Took part in a swap since the last scan.

    [[nodiscard]] bool isBlackhole() const { return ctypeid == code::hole; }
};

using Grid = PerCell<Square>;

// The outermost board cells of a cell's column and row; 0 where there is none.
struct Edges {
    Cell top = 0;
    Cell bottom = 0;
    Cell left = 0;
    Cell right = 0;
};

[[nodiscard]] Edges edgesOf(const Grid& grid, Cell cell);

// The lowest board cell of each column that has one: the carrots' way out.
[[nodiscard]] Cells bottomOf(const Grid& grid);

// Whether a piece of this colour on the cell would complete a run of three.
[[nodiscard]] bool completesRun(const Grid& grid, Cell cell, char colour);

// A debugging aid: the board as text, top row first.
[[nodiscard]] std::string dumpcells(const Grid& grid);

}  // namespace pookle
