/*
 * Takes marked pieces off the board, or frees or wounds those that survive. removepiece sends a
 * matched piece through its exit look to finish, which decides whether it stays; a piece that is
 * being replaced goes straight to depart, where its goals and points are settled. The shared
 * pointer passed along keeps a piece alive after its cell has let go of it.
 */
#include "play/board/removal.h"

#include "play/board/blasts.h"
#include "play/board/creatures.h"
#include "play/board/exits.h"
#include "play/board/orbs.h"
#include "play/board/tiles.h"
#include "play/rules/points.h"

namespace pookle {
namespace {

constexpr int matchsoundmax = 3;

}  // namespace

bool survivesRemoval(const Piece& piece) {
    return piece.outtype == OutType::lock || piece.outtype == OutType::freeze || piece.ispest > 1 ||
           piece.iscrawler > 1;
}

void playMatchSound(Playfield& field) {
    // The count rises past the limit, so the fourth call and those after it are silent until it is
    // reset.
    if (++field.levelstatus.matchsound <= matchsoundmax) field.play(Cue::match);
}

void Removal::removepiece(Cell cell, Mark mark) {
    const PiecePtr piece = field_.board[cell].candy;
    if (piece->hasdynamite) {
        // Stopped before the look starts, so that the time cannot run out during the exit.
        piece->countdown.cancel();
        field_.play(Cue::steam);
    }
    if (mark == Mark::remove) {
        removeWithLook(piece);
    } else {
        depart(piece, false);
    }
    hitpulp(field_, cell);
}

void Removal::removeWithLook(const PiecePtr& piece) {
    playMatchSound(field_);
    if (piece->wasspecial != Fired::no) field_.award(points::specialFired);

    auto exit = startExit(field_, *piece);
    // Without a look there is nothing to wait for: the piece is finished within this call and
    // cascadelanded is not called.
    if (!exit) return finish(piece);
    exit->holding(field_.busy.hold()).then([this, piece] {
        finish(piece);
        field_.cascadelanded();
    });
}

void Removal::finish(const PiecePtr& piece) {
    if (!survivesRemoval(*piece)) return depart(piece, true);

    // A freed piece must lose its lock or freeze mark, or survivesRemoval would spare it again
    // next time.
    piece->outtype = OutType::shrink;
    // Returns before the overlay is removed, since a creature's overlay is its frame and it still
    // needs that.
    if (piece->iscreature()) return woundCreature(field_, *piece);
    piece->overlay.remove();
    field_.award(points::freed);
}

void Removal::depart(const PiecePtr& piece, bool matched) {
    // Off its cell first, so that the goals are counted without it. A mystery piece's prize may
    // have taken the cell already.
    if (field_.board[piece->index].candy == piece) field_.board.take(piece->index);

    if (piece->iscrawler > 0) field_.goalChanged(Goal::frozen);
    collectStar(field_, *piece);
    if (piece->iskey) keys_.showkey();
    if (piece->isorbkey) {
        // The orb key picks its next orb from the board, which no longer holds this piece.
        passorbkey(field_, *piece);
        field_.award(matched ? points::orbKeyMatched : points::orbKeyReplaced);
    }
    if (piece->isparrot) {
        butterfly_.takeOff(*piece);
        if (matched) field_.award(points::butterflyMatched);
    }
    if (piece->isbear) {
        field_.edition.looks.pookleLeaves(field_, *piece);
        field_.award(points::pookle);
        field_.goalChanged(Goal::bear);
    }
    if (piece->isegg) {
        field_.animate.eggout(piece->view, piece->wastypeid, field_.layers.goalboxes[Goal::egg],
                              field_.boardconfig.piece);
        field_.award(points::egg);
        field_.goalChanged(Goal::egg);
    }
    // Last, because the butterfly, bear and egg steps above still work with the piece or its view.
    piece->view.remove();
}

}  // namespace pookle
