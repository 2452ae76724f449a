// Orbs, and the orb key that passes from one to the next.
#pragma once

#include "play/board/playfield.h"

namespace pookle {

void putorbs(Playfield& field);

// The key of a piece that is leaving goes to one of the orbs that still stand.
void passorbkey(Playfield& field, const Piece& leaving);

}  // namespace pookle
