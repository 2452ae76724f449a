// The rest of the game, as the screens see it.
#pragma once

#include "engine/engine.h"

namespace pookle {

class GameConfig;
class KeySound;
class Level;
class Links;
class Particles;
class Promotions;
class ScAnim;
class Xad;

struct ScreenContext {
    Engine& engine;
    GameConfig& gameconfig;
    Links& links;
    KeySound& keysound;
    Particles& particles;
    ScAnim& scanim;
    Xad& xad;
    Promotions& promotions;
    Level& level;  // Not used before a screen opens, so it may be built after the screens.
};

}  // namespace pookle
