// Turns SDL's mouse, finger and key events into the engine's touches and keys.
#pragma once

#include "engine/input.h"
#include "platform/display.h"

namespace pookle {

// Any other event is ignored.
void deliverInput(const SDL_Event& event, const Display& display, Input& input);

}  // namespace pookle
