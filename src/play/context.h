// The rest of the game, as the play scene sees it.
#pragma once

#include "engine/engine.h"
#include "play/rules/levelrecord.h"

namespace pookle {

class Animate;
class GameConfig;
class KeySound;
class Links;
class Promotions;
class ScAnim;
class VoiceCaption;
class Xad;

// The screens that a level leads to.
class LevelExits : public Service {
public:
    virtual void showMainScreen() = 0;
    virtual void showChooseMain() = 0;
    virtual void showLevelOptions(Handle<Group> settingsbutton) = 0;
};

struct PlayContext {
    Engine& engine;
    GameConfig& gameconfig;
    Links& links;
    KeySound& keysound;
    VoiceCaption& voicecaption;
    Animate& animate;
    ScAnim& scanim;
    Xad& xad;
    Promotions& promotions;
    LevelExits& exits;
    const LevelList& levels;
};

}  // namespace pookle
