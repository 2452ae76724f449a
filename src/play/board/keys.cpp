/*
 * Runs the keyhole: it hides a piece's colour behind a lock, turns a key in it when showkey is
 * called, and opens it once the board has no key left. The check comes at the end of a turn, so a
 * collected key must be off the board by then. Opening gives the colour back and makes the piece a
 * special one.
 */
#include "play/board/keys.h"

#include <algorithm>
#include <utility>

#include "play/board/looks.h"

namespace pookle {

void Keys::putkey(Cell cell) {
    Piece& piece = field_.pieceAt(cell);
    piece.iskey = true;
    piece.view->addImage("movingimg/key2.png", field_.boardconfig.tile, {0, 2});
    makeRoom(piece, 0.9F, 4);
}

void Keys::putkeyhole(Cell cell) {
    Piece& piece = field_.pieceAt(cell);
    // The colour is parked in iskeyhole while ctypeid says fixed; open() swaps it back.
    piece.iskeyhole = std::exchange(piece.ctypeid, code::fixed);
    piece.isstar = true;
    // A weak link, so that this object does not keep a keyhole alive that has left the board.
    keyholeobj_ = field_.board[cell].candy;

    const Size tile = field_.boardconfig.tile;
    frame_ = piece.view->addImage("movingimg/boneframe.png", tile.grown(5));
    lock_ = piece.view->addImage("movingimg/keyhole.png", tile);
    key_ = piece.view->addImage("movingimg/key.png", tile.grown(-10));
    frame_->isVisible = key_->isVisible = false;
}

void Keys::showkey() {
    const PiecePtr keyhole = keyholeobj_.lock();
    // After the keyhole has opened, the key picture is gone and a further call ends here.
    if (!keyhole || !key_) return;

    keyhole->view->toFront();
    field_.play(Cue::key);
    key_->isVisible = true;
    key_->setScale(0.1F);
    key_->rotation = 0;
    // A key that comes during a turn just restarts the picture small and upright; the running
    // motion and its single endTurn serve both.
    if (std::exchange(turning_, true)) return;

    field_.move(keyhole->view).to({.scale = 2}, 250ms).wait(100ms).to({.scale = 1}, 250ms);
    field_.move(lock_)
        .to({.rotation = -20}, 250ms)
        .to({.rotation = -4}, 100ms)
        .to({.rotation = -20}, 250ms);
    field_.move(key_)
        .to({.scale = 2}, 250ms)
        .to({.scale = 1.5F}, 100ms)
        .to({.scale = 1, .rotation = 360}, 250ms)
        .holding(field_.busy.hold())
        .then([this, keyhole] { endTurn(*keyhole); });
}

void Keys::endTurn(Piece& keyhole) {
    turning_ = false;
    key_->isVisible = false;
    lock_->rotation = 0;
    // The grid is read now and not when the turn began, so keys collected meanwhile count.
    if (std::ranges::none_of(field_.board.grid(), &Square::iskey)) open(keyhole);
    field_.cascadelanded();
}

void Keys::open(Piece& keyhole) {
    key_.remove();
    lock_.remove();
    frame_->isVisible = true;
    frame_->setScale(5);
    field_.move(frame_).to({.scale = 1, .rotation = 720}, 500ms).holding(field_.busy.hold());
    field_.animate.waddle(keyhole.image, keyhole.view, 12, 100ms);
    makeRoom(keyhole, 0.7F);
    field_.play(Cue::newpowerup);

    keyhole.ctypeid = std::exchange(keyhole.iskeyhole, 0);
    keyhole.special = Special::keyhole;
    field_.animate.putstars(keyhole.view, StarKind::star, 70);
}

}  // namespace pookle
