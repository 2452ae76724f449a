/*
 * Joins the game's components to one engine and takes leave of them again. The constructor settles
 * the level list before the configuration, which needs its length.
 */
#include "app/game.h"

#include "play/levels.h"

namespace pookle {

Game::Game(Engine& gameEngine, const GameOptions& options)
    : engine(gameEngine),
      levellist(options.levels != nullptr ? *options.levels : levels()),
      gameconfig(engine, static_cast<int>(levellist.size()), options.webHost) {}

void Game::close() {
    // The sound goes first, so the moves played out stay unheard; the writing goes last, so it
    // covers what those moves leave unsaved.
    engine.mixer.setMasterVolume(0);
    level.playOut();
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
