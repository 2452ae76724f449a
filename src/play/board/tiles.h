// The tiles under the pieces: holes and dark pulp.
#pragma once

#include "play/board/playfield.h"

namespace pookle {

void puttile(Playfield& field, Cell cell);

// Takes the cell out of the board, with its piece and its dark pulp.
void setblackhole(Playfield& field, Cell cell);

// Sets the number of dark-pulp layers, and the shade that shows it.
void shadetile(BoardTile& tile, int layers);

// Takes one layer off, if there is any.
void hitpulp(Playfield& field, Cell cell);

void flashtile(Playfield& field, Cell cell);

}  // namespace pookle
