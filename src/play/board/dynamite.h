// Dynamite: unless its piece is removed in time, it goes off and leaves an obstacle.
#pragma once

#include "play/board/hints.h"

namespace pookle {

class Dynamite {
public:
    Dynamite(Playfield& field, Countdowns& countdowns, Hints& hints)
        : field_(field), countdowns_(countdowns), hints_(hints) {}

    Piece& putdynamite(Cell cell);

private:
    [[nodiscard]] int fuseSeconds() const;
    void goOff(Cell cell);

    Playfield& field_;
    Countdowns& countdowns_;
    Hints& hints_;
};

}  // namespace pookle
