// Mystery pieces, which hide a prize, an obstacle or an egg.
#pragma once

#include "play/board/dynamite.h"
#include "play/board/removal.h"

namespace pookle {

void putmysteries(Playfield& field);

// Opens the marked mystery piece on a cell. Answers the mark that the cell goes on with: that of a
// special piece, `remove`, or none when what was hidden stays there.
Mark revealmystery(Playfield& field, Removal& removal, Dynamite& dynamite, Cell cell);

}  // namespace pookle
