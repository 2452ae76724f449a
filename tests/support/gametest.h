// A fixture with the whole game, loaded but with nothing shown: a test goes on with
// `game.screens.showMainScreen()` or `game.level.jumpstart(mode, level)`.
#pragma once

#include "app/game.h"
#include "support/headlesstest.h"

namespace pookle {

class GameTest : public HeadlessTest {
public:
    explicit GameTest(const HeadlessOptions& machine = {}, const GameOptions& options = {})
        : HeadlessTest(machine), game(engine, options) {
        game.startWithoutSplash();
    }

    Game game;
    AppConfig& appconfig = game.gameconfig.getAppConfig();
};

}  // namespace pookle
