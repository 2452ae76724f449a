// The search that follows a pause in play: it points out a move, or reshuffles a board without one.
#pragma once

#include "play/board/countdowns.h"

namespace pookle {

class Hints {
public:
    Hints(Playfield& field, Countdowns& countdowns) : field_(field), countdowns_(countdowns) {}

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
    Cells hintlist_;
    std::vector<Handle<Node>> pulsing_;
    OwnedTimer hintdelaytimer_;
    OwnedTimer hintpulsetimer_;
};

}  // namespace pookle
