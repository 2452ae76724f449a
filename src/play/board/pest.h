// The pest: when its time is up it eats the cell that it sits on and jumps to another.
#pragma once

#include "play/board/hints.h"

namespace pookle {

class Pest {
public:
    // `hasMoved` is called on the settled board after each move.
    Pest(Playfield& field, Countdowns& countdowns, Hints& hints, Action hasMoved)
        : field_(field), countdowns_(countdowns), hints_(hints), hasMoved_(std::move(hasMoved)) {}

    void putpest(Cell cell, int hits);
    // It has eaten its cell and not yet landed.
    [[nodiscard]] bool flying() const { return flying_; }

private:
    [[nodiscard]] Cell pickpestcell() const;
    void move(Cell from);
    void arrive(const Piece& pest, Cell target);

    Playfield& field_;
    Countdowns& countdowns_;
    Hints& hints_;
    Action hasMoved_;
    bool flying_ = false;
};

}  // namespace pookle
