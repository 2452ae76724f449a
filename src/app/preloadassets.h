// The texture warm-up: what play needs at a moment's notice is loaded behind the splash.
#pragma once

#include "engine/engine.h"

namespace pookle {

// Puts a dot of each picture under everything else, all but invisible, and has it kept ready.
void spawnall(Engine& engine);

}  // namespace pookle
