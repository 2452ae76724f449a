// Walks the stage into a draw list, leaving out what is off screen or all but invisible.
#pragma once

#include "engine/drawlist.h"
#include "engine/stage.h"

namespace pookle {

struct PaintSettings {
    float pixelsPerPoint = 1;
    bool antialias = true;
};

// Replaces what the list held.
void paint(const Stage& stage, TextureSource& textures, PaintSettings settings, DrawList& list);

}  // namespace pookle
