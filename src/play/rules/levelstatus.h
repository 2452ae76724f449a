// The status record of the level in play.
#pragma once

#include "play/rules/goals.h"

namespace pookle {

enum class Status { none, playing, options, reshuffling, encore, gameover, completed };

struct LevelStatus {
    int levelmode = 1;  // 1 (Relaxed) to 5 (Expert).
    int levelid = 0;
    Status status = Status::none;

    int moves = 0;        // Counted only in a level with a move limit.
    int elapsed = 0;      // Seconds that the level clock has run.
    int scorebuffer = 0;  // The score earned.
    int score = 0;        // The score shown, which counts up towards it.

    PerGoal<int> totals;  // Grows when a net, a chick or a crate appears during play.
    int parrotcount = 0;  // Skips that the butterfly has still to make.

    // The current move.
    Direction lastdirection = Direction::vertical;
    int cascaders = 0;   // Lines matched and specials fired: what the praise goes by.
    int matchpitch = 0;  // Picks the match sound.

    // The current match step, which shows and plays only the first few of each.
    int wrapcount = 0;
    int matchsound = 0;
    int jellysound = 0;

    [[nodiscard]] bool won() const {
        return status == Status::encore || status == Status::completed;
    }
    [[nodiscard]] bool decided() const { return won() || status == Status::gameover; }
};

}  // namespace pookle
