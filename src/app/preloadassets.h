// The texture warm-up: what play needs at a moment's notice is loaded behind the splash.
#pragma once

#include "engine/group.h"

namespace pookle {

// Puts a dot of each picture under everything else in `parent`, all but invisible, for good.
void spawnall(Group& parent);

}  // namespace pookle
