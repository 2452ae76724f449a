// Toy soldiers: three cells tall and tied with twelve straps.
#pragma once

#include "play/board/playfield.h"

namespace pookle {

// On this cell and the two below it.
void putsoldier(Playfield& field, Cell head);

// Takes a strap off one part. With the last of all, the soldier marches off and clears his column.
void hitStrap(Playfield& field, Piece& part);

}  // namespace pookle
