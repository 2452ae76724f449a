#include "app/game.h"

#include "play/levels.h"

namespace pookle {

Game::Game(Engine& gameEngine, const GameOptions& options)
    : engine(gameEngine),
      levellist(options.levels != nullptr ? *options.levels : levels()),
      gameconfig(engine, static_cast<int>(levellist.size()), options.webHost) {}

void Game::close() {
    // Far more than an encore, the celebration and the tally take.
    constexpr Duration longest = 2min;
    engine.mixer.setMasterVolume(0);
    level.closing();
    for (Duration played{}; level.resultPending() && played < longest;
         played += Engine::longestFrame) {
        // An advert that covers the screen holds time back, and goes with the game.
        engine.frameEvenIfSuspended(Engine::longestFrame);
    }
    gameconfig.writeUnsaved();
}

PlayContext Game::playContext() {
    return {.engine = engine,
            .gameconfig = gameconfig,
            .links = links,
            .keysound = keysound,
            .voicecaption = voicecaption,
            .animate = animate,
            .scanim = scanim,
            .xad = xad,
            .promotions = promotions,
            .exits = screens,
            .levels = levellist};
}

}  // namespace pookle
