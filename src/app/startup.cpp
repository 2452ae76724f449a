/*
 * Runs the opening as a chain of timed steps: load, show the splash, fade it while the scene fades
 * in, then apply the settings and open the main screen. The other way in skips the splash and its
 * timers and applies the settings at once. Both share the same loading and keep their transitions
 * here.
 */
#include "app/startup.h"

#include "app/game.h"
#include "app/preloadassets.h"
#include "gameconfig/display.h"
#include "gameconfig/fonts.h"

namespace pookle {
namespace {

// After loading, the fade starts at 2.5 s and ends at 3.5 s, and the main screen follows at 6 s.
constexpr Duration splashTime = 2500ms;
constexpr Duration fadeTime = 1000ms;
constexpr Duration backdropAloneTime = 2500ms;

constexpr int limitedChannels = 5;

}  // namespace

Startup::Startup(Game& game)
    : game_(game), transitions_(game.engine.scheduler), timers_(game.engine.scheduler) {}

void Startup::main() {
    // Held until handOff, so the exit dialog answers the back key during the splash.
    backKey_ = game_.engine.input.onBackKey([this] { game_.screens.exitdialog.answerBackKey(); });
    load();
    showSplash();
    timers_.after(splashTime, [this] { fade(); });
}

void Startup::skipSplash() {
    load();
    game_.scanim.fadein(transitions_);
    applySettings();
}

void Startup::load() {
    game_.xad.init();

    AppConfig& appconfig = game_.gameconfig.getAppConfig();
    appconfig.device = game_.engine.device.model();
    if (game_.gameconfig.nosfx()) appconfig.maxchannels = limitedChannels;

    spawnall(game_.engine);
    game_.keysound.preloadDefaults();
    game_.voicecaption.preload();
    game_.scanim.initialize();
}

void Startup::showSplash() {
    splash_ = game_.engine.stage.root().addGroup(contentCentre);
    // It shows through the backdrop for as long as that is all but transparent.
    splash_->toBack();
    splash_->addText(game_.gameconfig.getAppConfig().domain + " MMXXIV",
                     {.font = fonts::ui, .size = 23}, {0, -45});
    splash_->addText("\"Lantern Tinker in his secret laboratory.\"",
                     {.font = fonts::ui, .size = 18, .color = Color::grey(0.8F)});
}

void Startup::fade() {
    transitions_.animate(splash_).to({.alpha = faint}, fadeTime).then([this] {
        timers_.after(backdropAloneTime, [this] { handOff(); });
    });
    // This is not chained to the splash's fade: both start together.
    game_.scanim.fadein(transitions_);
}

void Startup::handOff() {
    // The opening's key hold, transitions and timers all end before the main screen is shown.
    backKey_.release();
    transitions_.cancel();
    timers_.cancel();
    groupClean(splash_);
    applySettings();
    game_.screens.showMainScreen();
}

void Startup::applySettings() {
    // The settings are opened first because checksound reads the sound and music states.
    game_.gameconfig.openSettings();
    game_.keysound.checksound();
    game_.keysound.ambience();
}

}  // namespace pookle
