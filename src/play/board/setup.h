// Builds a level's board from its working record.
#pragma once

#include "play/board/rooms.h"

namespace pookle {

// Tiles, pieces that make no run, and every obstacle, goal and hazard in its place.
void setUpBoard(Playfield& field, BoardRooms& rooms);

}  // namespace pookle
