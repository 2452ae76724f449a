// The search that follows a pause in play: it points out a move, or reshuffles a board without one.
#pragma once

#include <utility>

#include "play/board/countdowns.h"

namespace pookle {

class Hints {
public:
    // `stuck` is told of a board that no reshuffle can give a move, in place of a reshuffle.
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
