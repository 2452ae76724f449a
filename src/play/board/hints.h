// The search that follows a pause in play: it points out a move, or reshuffles a board without one.
#pragma once

#include <utility>

#include "play/board/countdowns.h"

namespace pookle {

// A board without a move, to which neither a reshuffle nor a hazard can ever give one. Where a
// clock runs, no board is stuck: the reshuffles go on until the clock ends the level.
[[nodiscard]] bool isStuck(const Playfield& field);

class Hints {
public:
    // `stuck` is told of a stuck board, in place of a reshuffle.
    Hints(Playfield& field, Countdowns& countdowns, Action stuck)
        : field_(field), countdowns_(countdowns), stuck_(std::move(stuck)) {}

    // Starts the wait anew. Only while the status is `playing`.
    void armhint();
    void stophint();

    // The cells whose pieces pulse, the one to move last; empty when no hint is shown.
    [[nodiscard]] const Cells& hintlist() const { return hintlist_; }

private:
    void search();
    void showhint(const Cells& cells);
    void reshuffleboard();

    Playfield& field_;
    Countdowns& countdowns_;
    Action stuck_;
    Cells hintlist_;
    std::vector<Handle<Node>> pulsing_;
    OwnedTimer hintdelaytimer_;
    OwnedTimer hintpulsetimer_;
};

}  // namespace pookle
