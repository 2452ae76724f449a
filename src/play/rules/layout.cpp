/*
 * Lists the cells of a line or an area by walking columns, rows or steps and letting `at` and
 * `neighbour` turn them into cell numbers, with 0 beyond the edge.
 */
#include "play/rules/layout.h"

#include <array>

namespace pookle {

bool Layout::onOuterring(Cell cell) const {
    return columnOf(cell) == 1 || columnOf(cell) == columns || rowOf(cell) == 1 ||
           rowOf(cell) == rows;
}

Cells Layout::column(int number) const {
    Cells cells;
    for (int r = 1; r <= rows; ++r) cells.push_back(at(number, r));
    return cells;
}

Cells Layout::row(int number) const {
    Cells cells;
    for (int c = 1; c <= columns; ++c) cells.push_back(at(c, number));
    return cells;
}

Cells Layout::around(Cell centre) const {
    Cells cells;
    for (const int right : {-1, 0, 1}) {
        for (const int up : {-1, 0, 1}) {
            const Cell cell = neighbour(centre, {right, up});
            if (cell != 0 && cell != centre) cells.push_back(cell);
        }
    }
    return cells;
}

Cells Layout::widearea(Cell centre) const {
    // Offset 0 leads, so the centre, which `around` leaves out, comes first here, followed by the
    // cells below it in its own column.
    constexpr std::array reach{0, -1, -2, -3, 1, 2, 3};
    Cells cells;
    for (const int right : reach) {
        for (const int up : reach) {
            if (const Cell cell = neighbour(centre, {right, up})) cells.push_back(cell);
        }
    }
    return cells;
}

}  // namespace pookle
