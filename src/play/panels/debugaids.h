// Read-outs for developers, which an edition may switch on.
#pragma once

#include "play/board/playfield.h"

namespace pookle {

// Memory, frame rate and textures as they are now, under the head-up display.
void addMemoryReadout(Playfield& field, const DebugAids::MemoryReadout& look);

// Score, moves and time of a completed level, for tuning its limits.
void addLevelStatistics(const Playfield& field, Group& panel);

}  // namespace pookle
