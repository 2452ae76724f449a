/*
 * Lays out the cells around the board's centre and converts between cells, points and the grid
 * that the rules read. Cells are numbered from 1, leaving 0 to mean no cell. put() keeps a piece's
 * own index equal to its cell, which the blasts rely on when they look up a mark by piece.index.
 */
#include "play/board/board.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace pookle {

Board::Board(Layout layout, Size pitch) : PerCell(layout), pitch_(pitch) {
    const Rect all = area();
    for (Cell index = 1; index <= layout.size(); ++index) {
        // Half a pitch back gives the cell's middle: with three columns of pitch 10 the left edge
        // is -15, and column 1 lies at -15 + 5 = -10. Rows count upwards from the bottom edge.
        const float across = static_cast<float>(layout.columnOf(index)) - 0.5F;
        const float up = static_cast<float>(layout.rowOf(index)) - 0.5F;
        (*this)[index] = {index, {all.left + across * pitch.width, all.bottom - up * pitch.height}};
    }
}

Piece& Board::put(Cell cell, PiecePtr piece) {
    piece->index = cell;
    return *((*this)[cell].candy = std::move(piece));
}

std::vector<PiecePtr> Board::pieces() const {
    std::vector<PiecePtr> all;
    for (const BoardCell& cell : *this) {
        if (cell.candy) all.push_back(cell.candy);
    }
    return all;
}

bool Board::full() const {
    // Holes count as filled, since they never need a piece.
    return std::ranges::all_of(
        *this, [](const BoardCell& cell) { return cell.isBlackhole || cell.candy; });
}

Grid Board::grid() const {
    Grid grid(layout());
    for (const BoardCell& cell : *this) {
        const Contents vacant{.ctypeid = cell.isBlackhole ? code::hole : code::empty};
        const Contents& contents = cell.candy ? static_cast<const Contents&>(*cell.candy) : vacant;
        grid[cell.index] = {contents, cell.tile.set, cell.currentmove};
    }
    return grid;
}

Rect Board::area() const {
    return Rect::centred({static_cast<float>(layout().columns) * pitch_.width,
                          static_cast<float>(layout().rows) * pitch_.height});
}

Cell Board::cellAt(Vec2 point) const {
    const Rect all = area();
    // Reverses the constructor's sum by rounding up: in the same example x = -14 is 0.1 pitches
    // in, which gives column 1.
    return layout().at(static_cast<int>(std::ceil((point.x - all.left) / pitch_.width)),
                       static_cast<int>(std::ceil((all.bottom - point.y) / pitch_.height)));
}

}  // namespace pookle
