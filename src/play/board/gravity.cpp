/*
 * Fills each empty cell that is not a hole, with the nearest piece above it or, when there is
 * none, with a new one of a random colour. The board changes at once; the falls that follow are
 * just motion, and each holds the board busy and reports to cascadelanded when it ends.
 */
#include "play/board/gravity.h"

#include <utility>

#include "play/board/factory.h"

namespace pookle {
namespace {

constexpr float entryHeight = 400;

Cell nextPieceAbove(const Board& board, Cell cell) {
    while (cell != 0 && !board[cell].candy) cell = board.layout().neighbour(cell, towards::up);
    return cell;
}

}  // namespace

void docascade(Playfield& field) {
    Board& board = field.board;
    const auto dropSounded = std::make_shared<bool>(false);

    // Lower cells have to come before those above them: taking a piece leaves a gap that is filled
    // only if the loop has yet to reach it.
    for (BoardCell& cell : board) {
        if (cell.isBlackhole || cell.candy) continue;

        const Cell source = nextPieceAbove(board, cell.index);
        const bool isNew = source == 0;
        if (isNew) {
            const char colour = field.engine.random.pick(colourtable);
            createcandy(field, cell.index, {.ctypeid = colour}).view->y -= entryHeight;
        } else {
            board.put(cell.index, board.take(source));
        }

        field.edition.looks.fall(field, *cell.candy, cell.position.y, isNew)
            .holding(field.busy.hold())
            .then([&field, isNew, dropSounded] {
                // All falls of one cascade share this flag, so the first new piece to land sounds
                // for the rest.
                if (isNew && !std::exchange(*dropSounded, true)) field.play(Cue::drop);
                field.cascadelanded();
            });
    }
}

}  // namespace pookle
