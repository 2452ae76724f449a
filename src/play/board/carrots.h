// Carrots, which leave the board at the bottom of their column.
#pragma once

#include "play/board/playfield.h"

namespace pookle {

void putcarrot(Playfield& field, Cell cell);

// Collects the carrots on the lowest board cells; answers whether there were any.
bool exitcarrots(Playfield& field);

}  // namespace pookle
