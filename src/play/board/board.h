// The board's cells: where each lies, its tile and the piece that stands on it.
#pragma once

#include "play/board/piece.h"
#include "play/rules/grid.h"

namespace pookle {

struct BoardConfig {
    explicit BoardConfig(LevelRecord::TileSize size = {})
        : tile{static_cast<float>(size.width), static_cast<float>(size.height)} {}

    Size tile;
    Size piece = tile.grown(-2);
    Size pitch = tile.grown(1);
    float ytopindent = 40;  // The board's centre lies this far below the screen's.
    float xscore = 40;      // The first box of the head-up display.
    float yscore = 30;
};

struct BoardTile {
    Handle<Group> view;
    Handle<Image> base;
    Handle<Image> overlay;
    int set = 0;  // Dark-pulp layers.
};

struct BoardCell {
    Cell index = 0;
    Vec2 position;  // From the board's centre, so that the layers turn and grow about it.
    bool isBlackhole = false;
    bool currentmove = false;
    BoardTile tile;
    PiecePtr candy;  // Null on a hole, and from a removal until the refill.
};

class Board : public PerCell<BoardCell> {
public:
    Board(Layout layout, Size pitch);

    // Puts the piece on the cell in place of any that stood there. It does not move on screen.
    Piece& put(Cell cell, PiecePtr piece);
    PiecePtr take(Cell cell) { return std::move((*this)[cell].candy); }

    // Every piece that stands on a cell, in cell order.
    [[nodiscard]] std::vector<PiecePtr> pieces() const;
    [[nodiscard]] bool full() const;
    [[nodiscard]] Grid grid() const;

    [[nodiscard]] Rect area() const;
    // The cell under a point of the piece layer; 0 beside the board.
    [[nodiscard]] Cell cellAt(Vec2 point) const;

private:
    Size pitch_;
};

}  // namespace pookle
