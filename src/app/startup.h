// The first six seconds: loading, the splash, its fade into the meadow, and the main menu.
#pragma once

#include "engine/engine.h"

namespace pookle {

class Game;

class Startup {
public:
    explicit Startup(Game& game);

    // One of these is called, once.
    void main();
    void skipSplash();

private:
    void load();
    void showSplash();
    void fade();
    void handOff();
    void applySettings();

    Game& game_;
    TransitionList transitions_;
    TimerList timers_;
    Handle<Group> splash_;
    Hold backKey_;
};

}  // namespace pookle
