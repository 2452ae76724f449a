// The pest's look: a gauge that fills, a glow that blinks and wings that spin up as time runs out.
#pragma once

#include "play/board/playfield.h"

namespace pookle {

inline constexpr int pestTicksPerSecond = 10;

class PestGauge {
public:
    // Dresses the piece, whose `bombvalue` is the full countdown.
    PestGauge(Playfield& field, Piece& pest);

    // One tick; `counted` tells whether the countdown moved in it.
    void show(const Piece& pest, bool counted);

private:
    void blink(int ticksLeft);
    void fill(int ticksLeft);
    void spinWings();

    int fullTicks_;
    float height_;
    int blinkTicks_ = 0;
    Handle<Image> wings_;
    Handle<Shape> gauge_;
    Handle<Image> bubbles_;
    Handle<Image> glow_;
};

}  // namespace pookle
