/*
 * Turns a touch on the board into a swipe of one piece in one direction. A touch that begins while
 * the player may move leaves a grip with its finger, start and piece; when that finger lifts, the
 * grip is dropped and lift checks the direction, the piece and the move before it calls
 * swipestart_. There is one grip at a time, so a new touch replaces the old.
 */
#include "play/board/swipe.h"

#include <cmath>
#include <utility>

#include "play/rules/moves.h"

namespace pookle {
namespace {

constexpr float shortestSwipe = 10;

std::optional<Step> directionOf(Vec2 drag) {
    const float across = std::abs(drag.x);
    const float along = std::abs(drag.y);
    // A drag of (10, 10) is still no swipe. (12, -9) goes right, and an even (15, 15) counts as
    // vertical and goes down.
    if (across <= shortestSwipe && along <= shortestSwipe) return std::nullopt;
    if (across > along) return drag.x < 0 ? towards::left : towards::right;
    return drag.y > 0 ? towards::down : towards::up;
}

}  // namespace

// The layer listens instead of its pieces: a touch belongs to the cell under it, however far a
// neighbour's picture reaches, and a piece that has left its cell takes none.
Swipe::Swipe(Playfield& field, std::function<void(Cell, Step)> swipestart)
    : field_(field), swipestart_(std::move(swipestart)) {
    field.layers.piecelayer->hitArea = field.board.area();
    // The handler keeps `this`, so the Swipe must stay where it is for as long as the layer takes
    // touches.
    field.layers.piecelayer->onTouch = [this](const TouchEvent& event) {
        return piecetouch(event);
    };
}

bool Swipe::piecetouch(const TouchEvent& event) {
    if (event.phase == TouchPhase::began) {
        grip_.reset();
        const Vec2 origin = field_.layers.piecelayer->contentPosition();
        // The piece layer is shifted from the board's origin, so its position is taken off before
        // the cell is looked up.
        const Cell cell = field_.board.cellAt(event.position - origin);
        if (cell == 0 || field_.board[cell].isBlackhole) return false;
        field_.engine.input.setFocus(event);
        // While the board is busy the touch is still taken, but without a grip it can lead to no
        // swipe.
        if (field_.awaitsMove()) grip_ = {event.finger, event.position, field_.board[cell].candy};
        return true;
    }

    if (!grip_ || grip_->finger != event.finger) return false;
    if (event.phase == TouchPhase::moved) return true;
    const Grip grip = *grip_;
    grip_.reset();
    if (event.phase == TouchPhase::ended) lift(grip, event.position);
    return true;
}

void Swipe::lift(const Grip& grip, Vec2 point) {
    // The grip does not keep the piece alive: if it has gone since, this is null and the swipe is
    // dropped. The board is asked again too, as it may have become busy during the drag.
    const PiecePtr piece = grip.piece.lock();
    const auto direction = directionOf(point - grip.start);
    if (!piece || !direction || !field_.awaitsMove()) return;
    if (canswipe(field_.board.grid(), piece->index, *direction)) {
        swipestart_(piece->index, *direction);
    }
}

}  // namespace pookle
