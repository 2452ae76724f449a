// The level clock, which counts a time limit down in its box.
#pragma once

#include "play/panels/hud.h"

namespace pookle {

class LevelClock {
public:
    LevelClock(Playfield& field, GoalBox& timebox, Action expired)
        : field_(field), timebox_(timebox), expired_(std::move(expired)) {}

    // Does nothing in a level without a time limit.
    void start();
    void stop() { clocktimer_.cancel(); }
    // Also holds for a clock that is started later.
    void setPaused(bool paused);

private:
    void clocktick();

    Playfield& field_;
    GoalBox& timebox_;
    Action expired_;
    OwnedTimer clocktimer_;
    bool paused_ = false;
};

}  // namespace pookle
