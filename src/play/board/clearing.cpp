/*
 * Walks the marks in cell order and settles each marked cell. A piece is removed, or revealed if
 * it is a mystery, and then the cell earns points or receives the special piece its mark calls
 * for. A piece that keeps its cell gets neither here.
 */
#include "play/board/clearing.h"

#include <utility>

#include "play/board/factory.h"
#include "play/board/mystery.h"
#include "play/rules/points.h"

namespace pookle {
namespace {

Contents specialFor(Mark mark, char colour, Direction direction) {
    if (mark == Mark::colourBomb) return {code::colourBomb, Special::colourBomb};
    if (mark == Mark::wrapped) return {colour, Special::wrapped};
    // Whatever mark is left counts as striped, so callers must have dealt with none and remove
    // beforehand. Only this kind needs the direction.
    return {colour, Special::striped, direction};
}

void makeSpecial(Playfield& field, Cell cell, Mark mark, char colour) {
    field.award(points::specialMade);
    field.play(Cue::newpowerup);
    Piece& piece =
        createcandy(field, cell, specialFor(mark, colour, field.levelstatus.lastdirection));
    field.animate.putstars(piece.view, StarKind::star, 70);
    if (mark == Mark::striped) field.play(field.edition.stripedMade);
    // 720 is two whole turns, so the sum points the same way as the stripe angle alone.
    swell(field, piece, 720 + stripeAngle(piece.direction));
}

void clearCell(Playfield& field, Removal& removal, Dynamite& dynamite, Cell cell) {
    Piece& piece = field.pieceAt(cell);
    // On a shielded piece a mark for a new special piece is lowered to plain removal.
    Mark mark = piece.isshielded() ? Mark::remove : field.matchmarks[cell];
    if (std::exchange(piece.islock, false)) {
        piece.outtype = OutType::lock;
        field.play(Cue::netout);
    }

    // The piece may be gone after the next step.
    const char colour = piece.ctypeid;
    const bool givesUpCell = !survivesRemoval(piece) && !piece.iscreature();
    if (piece.ismystery()) {
        mark = revealmystery(field, removal, dynamite, cell);
    } else {
        removal.removepiece(cell, mark);
    }

    // Revealing a mystery can change the mark, so this tests the new one; none means there is
    // nothing more to award or make.
    if (!givesUpCell || mark == Mark::none) return;
    if (mark == Mark::remove) return field.award(points::emptiedCell);
    makeSpecial(field, cell, mark, colour);
}

}  // namespace

void clearMarkedCells(Playfield& field, Removal& removal, Dynamite& dynamite) {
    for (Cell cell = 1; cell <= field.board.layout().size(); ++cell) {
        if (field.matchmarks[cell] != Mark::none) clearCell(field, removal, dynamite, cell);
    }
}

}  // namespace pookle
