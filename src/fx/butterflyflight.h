// The board's butterfly between two pieces: it takes off, hovers in a trail of flowers, and lands.
#pragma once

#include "fx/bursts.h"
#include "fx/particleset.h"
#include "fx/sheets.h"

namespace pookle {

// The butterfly flies in a holder that the caller owns, and its flight ends with that holder.
class ButterflyFlight {
public:
    ButterflyFlight(const EffectContext& context, BusyCounter& busy, Bursts& bursts, Sheets& sheets)
        : context_(context), busy_(busy), bursts_(bursts), sheets_(sheets) {}

    // Calls off a landing that is under way. With no skips left it leaves, holder and all.
    void parrotout(const Handle<Group>& holder, const Handle<Node>& piece, Size piecesize,
                   int skipsleft);
    // Flies to `destination` and then shows `perched`, the hidden butterfly on that piece.
    void parrotin(const Handle<Group>& holder, const Handle<Node>& perched,
                  const Handle<Node>& destination);

private:
    void spreadWings(Group& holder, Vec2 at, Size piecesize);
    void hover(const Handle<Group>& holder, Vec2 piece);
    void leave(const Handle<Group>& holder);

    EffectContext context_;
    BusyCounter& busy_;
    Bursts& bursts_;
    Sheets& sheets_;
    EmitterControls trail_;
    Transition landing_;
};

}  // namespace pookle
