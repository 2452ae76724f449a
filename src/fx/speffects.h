// The lightning drawer: a jagged, glowing bolt between two points.
#pragma once

#include "engine/group.h"
#include "engine/random.h"

namespace pookle::spEffects {

struct Bolt {
    Vec2 from;
    Vec2 to;
    float displacement = 0;  // Twice the first kink's offset; each further kink has half as much.
    Color color = white;     // Of the core. The glow around it is purple.
    float width = 1;         // A factor on every stroke.
};

// The whole bolt is one object in the group.
Handle<Lines> drawLightning(const Bolt& bolt, Group& group, Random& random);

}  // namespace pookle::spEffects
