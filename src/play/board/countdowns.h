// Decides when the hazards' countdowns run. Their timers hang on their pieces.
#pragma once

#include "play/board/playfield.h"

namespace pookle {

class Countdowns {
public:
    explicit Countdowns(Playfield& field) : field_(field) {}

    // Gives a hazard its timer, running or paused like the others of its kind.
    void start(Piece& piece, Duration period, Action tick);

    // What the course of a turn asks for: of all hazards, or of the pest and the ice crawler.
    void sethazardtimers(bool run);
    void setcreaturetimers(bool run);

    // Nothing runs while such a hold is kept, whatever is asked for meanwhile.
    Hold suspend();

private:
    void apply();

    Playfield& field_;
    bool dynamiteRuns_ = true;
    bool creaturesRun_ = true;
    int suspensions_ = 0;
};

}  // namespace pookle
