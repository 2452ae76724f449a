// The whole game on an engine: every component, built from the lowest floor up and wired together.
#pragma once

#include <string>

#include "app/startup.h"
#include "audio/keysound.h"
#include "audio/voicecaption.h"
#include "engine/engine.h"
#include "fx/animate.h"
#include "fx/particles.h"
#include "fx/scanim.h"
#include "gameconfig/gameconfig.h"
#include "gameconfig/links.h"
#include "play/level.h"
#include "promo/promotions.h"
#include "promo/xad.h"
#include "screens/screens.h"

namespace pookle {

struct GameOptions {
    std::string webHost;                // Empty for the maker's.
    const LevelList* levels = nullptr;  // Null for the built-in list; must outlive the game.
};

// The engine must outlive the game, and run no frame after it.
class Game final : private BusyCounter, private ChainCounter {
public:
    explicit Game(Engine& gameEngine, const GameOptions& options = {});

    // Loads everything and shows the splash, which leads to the main menu.
    void start() { startup_.main(); }
    // Loads everything and starts the music; the caller shows a screen or enters a level.
    void startWithoutSplash() { startup_.skipSplash(); }

    // Before the game is closed: the level in play is played out, so that a win it makes is kept,
    // and what the documents folder could not take earlier is tried once more.
    void close();

    // What `level` was built with, for building another play scene beside it.
    [[nodiscard]] PlayContext playContext();

    Engine& engine;
    const LevelList& levellist;
    GameConfig gameconfig;
    Links links{engine, gameconfig};
    KeySound keysound{engine, gameconfig, *this};
    VoiceCaption voicecaption{engine};
    Particles particles{engine};
    Animate animate{engine, gameconfig, keysound, particles, *this};
    ScAnim scanim{engine, gameconfig, keysound, particles, animate};
    Xad xad{engine, gameconfig};
    Promotions promotions{engine, gameconfig, links};
    Screens screens{
        {engine, gameconfig, links, keysound, particles, scanim, xad, promotions, level}};
    Level level{playContext(), liveEdition()};

private:
    Hold ext_updateanimation() override { return level.ext_updateanimation(); }
    int matchpitch() override { return level.getlevelstatus().matchpitch; }

    Startup startup_{*this};
};

}  // namespace pookle
