/*
 * Makes pieces and puts them on the board: a group at the cell's position, the piece that owns its
 * contents, then the picture from dress. The piece has to be on the board before it is dressed
 * here, and references to the piece it replaces should not be used afterwards.
 */
#include "play/board/factory.h"

#include "play/board/looks.h"

namespace pookle {

Piece& createcandy(Playfield& field, Cell cell, const Contents& contents) {
    const auto view = field.layers.piecelayer->addGroup(field.board[cell].position);
    Piece& piece = field.board.put(cell, std::make_shared<Piece>(contents, view));
    dress(field, piece);
    return piece;
}

Piece& resetcell(Playfield& field, Cell cell) {
    // The four neighbours rule out four colours at most, so this ends.
    const Grid grid = field.board.grid();
    char colour = field.engine.random.pick(colourtable);
    while (completesRun(grid, cell, colour)) colour = field.engine.random.pick(colourtable);

    field.board[cell].currentmove = false;
    return createcandy(field, cell, {.ctypeid = colour});
}

// The hold keeps the board busy through both halves, 600 ms in all, and cascadelanded runs when
// the piece has settled.
void swell(Playfield& field, Piece& piece, float turn) {
    piece.view->toFront();
    field.move(piece.view)
        .to({.scale = 2.5F, .rotation = turn}, 300ms)
        .to({.scale = 1}, 300ms)
        .holding(field.busy.hold())
        .then(field.cascadelanded);
}

float stripeAngle(Direction direction) {
    return direction == Direction::horizontal ? 90 : 0;
}

}  // namespace pookle
