// The removal pass of a match step: what becomes of each marked cell.
#pragma once

#include "play/board/dynamite.h"
#include "play/board/removal.h"

namespace pookle {

// Empties the marked cells, or leaves a special piece or a mystery piece's contents on them.
void clearMarkedCells(Playfield& field, Removal& removal, Dynamite& dynamite);

}  // namespace pookle
