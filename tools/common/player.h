// Plays the game through touches, as far as it takes to get it into a state worth looking at.
#pragma once

#include "app/game.h"
#include "headless/driver.h"
#include "play/scene.h"

namespace pookle {

class Player {
public:
    Player(Driver& driver, Game& game) : driver_(driver), game_(game) {}

    [[nodiscard]] Playfield& field() const { return game_.level.scene()->field(); }

    // Up to the objectives panel at rest.
    void enter(int levelmode, int levelid);
    // Closes that panel, and waits for the board and its head-up display.
    void begin();

    void swipe(Cell from, Cell to);
    // Waits until the board takes a move and makes the first there is; false once the level is
    // over.
    bool move();

private:
    Driver& driver_;
    Game& game_;
};

}  // namespace pookle
