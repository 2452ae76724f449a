// What special pieces do: they mark rows, columns and areas, and set one another off.
#pragma once

#include "play/board/playfield.h"

namespace pookle {

void clearrow(Playfield& field, Cell cell);
void clearcolumn(Playfield& field, Cell cell);
// The row for a horizontal direction, else the column.
void clearline(Playfield& field, Cell cell, Direction direction);

// Marks the eight cells around a piece. After its first blast the piece stays and waits; its second
// takes it too.
void wrapblast(Playfield& field, Cell cell);

// Fires every special piece that is marked for removal, until none is left.
void chainit(Playfield& field);

// Meets the Star goal if this piece is the keyhole.
void collectStar(Playfield& field, Piece& piece);

}  // namespace pookle
