// The count-up, which moves the shown score towards the earned one.
#pragma once

#include "play/panels/hud.h"

namespace pookle {

class CountUp {
public:
    CountUp(Playfield& field, Hud& hud) : field_(field), hud_(hud) {}

    // A panel's text follows the count as well.
    void start(Handle<Text> panelText = {});
    void stop() { countuptimer_.cancel(); }
    // The score is final: the count ends with a ring of the till when it gets there.
    void finish() { endwatchscore_ = true; }

private:
    void countupscore(const Handle<Text>& panelText);

    Playfield& field_;
    Hud& hud_;
    OwnedTimer countuptimer_;
    bool endwatchscore_ = false;
};

}  // namespace pookle
