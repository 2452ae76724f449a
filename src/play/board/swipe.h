// Turns touches on the board into swipes.
#pragma once

#include <optional>

#include "play/board/playfield.h"

namespace pookle {

class Swipe {
public:
    // `swipestart` hears only swipes that the board allows, and only while it awaits a move.
    Swipe(Playfield& field, std::function<void(Cell from, Step direction)> swipestart);

private:
    struct Grip {
        std::int64_t finger;
        Vec2 start;
        std::weak_ptr<Piece> piece;
    };

    bool piecetouch(const TouchEvent& event);
    void lift(const Grip& grip, Vec2 point);

    Playfield& field_;
    std::function<void(Cell, Step)> swipestart_;
    std::optional<Grip> grip_;
};

}  // namespace pookle
