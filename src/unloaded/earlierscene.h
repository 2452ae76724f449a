// What the two earlier editions of the play scene have in common.
#pragma once

#include "play/board/playfield.h"

namespace pookle::unloaded {

// Each edition still has to add its way of falling, its count-up and its memory read-out.
[[nodiscard]] Edition earlierEdition();

// One move from where the piece is straight down to its cell.
Transition bounceDown(Playfield& field, Piece& piece, float y, Easing bounce);

}  // namespace pookle::unloaded
