// The match scan: finds the runs on a board, and where they leave special pieces.
#pragma once

#include <string>

#include "play/rules/grid.h"

namespace pookle {

// What a match step does with a cell.
enum class Mark : char {
    none = 0,
    remove = 'x',
    striped = '1',  // Removes the piece and makes a special piece in its place.
    wrapped = 'L',
    colourBomb = 'w',
};

using Marks = PerCell<Mark>;

inline constexpr int anyPosition = -1;

// Replaces the runs in a line of symbols by marks. A line gets one special mark at most: on the
// moved position, unless that is the special position. Positions count from 1.
[[nodiscard]] std::string scanline(std::string line, int movedPosition, int specialPosition);

struct ScanResult {
    Marks marks;
    int lines = 0;  // Columns and rows in which something is simply removed.
};

// After a swap a new special piece goes on a moved cell; in a cascade, on a line's first mark.
[[nodiscard]] ScanResult scan(const Grid& grid, bool afterSwap);

}  // namespace pookle
