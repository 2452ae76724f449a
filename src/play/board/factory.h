// The piece factory.
#pragma once

#include "play/board/playfield.h"

namespace pookle {

// Makes a piece with its look and stands it on the cell, in place of any that was there.
Piece& createcandy(Playfield& field, Cell cell, const Contents& contents);

// A plain piece of a colour that completes no run with the board as it is.
Piece& resetcell(Playfield& field, Cell cell);

// A new piece swells and settles; the board waits for it.
void swell(Playfield& field, Piece& piece, float turn = 0);

// A striped piece lies on its side when it clears a row.
[[nodiscard]] float stripeAngle(Direction direction);

}  // namespace pookle
