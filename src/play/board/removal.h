// The one way off the board: a piece's points, the goals that it carries and the pulp beneath it.
#pragma once

#include "play/board/butterfly.h"
#include "play/board/keys.h"

namespace pookle {

class Removal {
public:
    Removal(Playfield& field, Keys& keys, Butterfly& butterfly)
        : field_(field), keys_(keys), butterfly_(butterfly) {}

    // With the mark `remove` the piece goes with a look, for which the board waits; a netted or
    // frozen piece is freed instead, and a creature with hits to spare loses one. With any other
    // mark it goes at once, since something new takes its cell.
    void removepiece(Cell cell, Mark mark);

private:
    void removeWithLook(const PiecePtr& piece);
    void finish(const PiecePtr& piece);
    void depart(const PiecePtr& piece, bool matched);

    Playfield& field_;
    Keys& keys_;
    Butterfly& butterfly_;
};

// Whether the piece keeps its cell when it is removed with a look.
[[nodiscard]] bool survivesRemoval(const Piece& piece);

// Only the first few removals of a match step are heard.
void playMatchSound(Playfield& field);

}  // namespace pookle
