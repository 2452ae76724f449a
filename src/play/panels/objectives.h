// The objectives panel, with which every level opens.
#pragma once

#include "play/board/playfield.h"

namespace pookle {

// Drops the panel in. `closed` is called when its play button has sent it off the screen.
void showobjectives(Playfield& field, const Action& closed);

}  // namespace pookle
