// What the effects call on.
#pragma once

#include "engine/engine.h"

namespace pookle {

class GameConfig;
class KeySound;
class Particles;

struct EffectContext {
    Engine& engine;
    GameConfig& gameconfig;
    KeySound& keysound;
    Particles& particles;
};

// The play scene's busy counter, as the effects see it.
class BusyCounter : public Service {
public:
    // Keeps the board waiting until the hold is released.
    virtual Hold ext_updateanimation() = 0;
};

}  // namespace pookle
