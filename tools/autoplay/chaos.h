// A restless player: wrong swipes, stray fingers, long waits, the back key and an unsteady machine.
#pragma once

#include <array>

#include "autoplay/table.h"

namespace pookle::autoplay {

class Chaos {
public:
    explicit Chaos(Table& table) : table_(table), dice_(table.dice) {}

    // After every frame: now and then it does something, whatever is going on.
    void meddle();

    // In place of the usual pause before a move: sometimes none, sometimes minutes.
    [[nodiscard]] Duration dawdle(Duration usual);
    // Lingers on the options panel and flips its switches. Answers the button to close it with.
    [[nodiscard]] std::string_view useOptions();
    // The button by which to leave an end panel.
    [[nodiscard]] std::string_view pickExit();

private:
    [[nodiscard]] bool oneIn(int chances) { return dice_.upTo(chances) == 1; }
    [[nodiscard]] Vec2 anywhere();
    [[nodiscard]] Vec2 aStepFrom(Vec2 point);
    [[nodiscard]] bool mayTouch(Vec2 point);
    void swipeAnyPiece();
    void moveAFinger();
    void openOptions();
    void changePace();

    Table& table_;
    Random& dice_;
    Duration nextPrank_{};
    bool stutters_ = false;
    int restartsLeft_ = 2;
    std::array<std::optional<Vec2>, 3> fingers_;  // Where each is, while it is down.
};

}  // namespace pookle::autoplay
