// Crates, flowers, chicks, nets and ice, and the hits that cleared cells deal to their neighbours.
#pragma once

#include "play/board/playfield.h"

namespace pookle {

// Each of these replaces the cell's piece,
Piece& putcrate(Playfield& field, Cell cell);
Piece& putflower(Playfield& field, Cell cell);
Piece& putchick(Playfield& field, Cell cell, int hits);
// and each of these covers it.
Piece& putnet(Playfield& field, Cell cell);
Piece& freezecell(Playfield& field, Cell cell);

// A crate, a chick, a net over a new piece of the same colour, or else a flower, in the middle of
// play. It adds to its goal.
Piece& growObstacle(Playfield& field, Cell cell, MysteryItem item);

// Lets every cell marked for removal hit the obstacles around it, each once a step at most.
void hitneighbours(Playfield& field);

}  // namespace pookle
