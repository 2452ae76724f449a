// The turn loop: swap, match step, fall, scan again, settle.
#pragma once

#include "play/board/combinations.h"
#include "play/board/rooms.h"
#include "play/board/swipe.h"

namespace pookle {

class Turn {
public:
    struct Reports {
        Action moveMade;  // A swap has matched or fired, and costs a move.
        Action settled;   // The board has come to rest.
    };

    Turn(Playfield& field, BoardRooms& rooms, Reports reports);

    // Sets off every special piece that is left; false when there is none.
    bool encore();

private:
    void swipestart(Cell from, Step direction);
    void swapit(Cell origin, Cell destination, Action exchanged);
    void judgeSwap(Cell origin, Cell destination);
    void freshScan(bool afterSwap);
    bool matchstep();
    void matchOrSettle();
    void cascadetick();
    void cascadelanded();
    void settle();

    Playfield& field_;
    BoardRooms& rooms_;
    Reports reports_;
    Combinations combinations_{field_, rooms_.keys, [this] { matchOrSettle(); }};
    Swipe swipe_{field_, [this](Cell from, Step direction) { swipestart(from, direction); }};
    OwnedTimer drivertimer_;
};

}  // namespace pookle
