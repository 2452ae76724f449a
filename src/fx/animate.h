// The effect library, as one component. Each family of effects is a room with a header of its own.
#pragma once

#include "fx/bursts.h"
#include "fx/butterflyflight.h"
#include "fx/departures.h"
#include "fx/idlemotions.h"
#include "fx/lightning.h"
#include "fx/parallax.h"
#include "fx/sheets.h"

namespace pookle {

// It keeps no game state. `cwidth` by `cheight`, the size of a piece, is passed as `piecesize`.
class Animate : public Sheets,
                public Bursts,
                public Departures,
                public ButterflyFlight,
                public Lightning,
                public IdleMotions,
                public Parallax {
public:
    Animate(Engine& engine, GameConfig& gameconfig, KeySound& keysound, Particles& particles,
            BusyCounter& busy)
        : Animate({engine, gameconfig, keysound, particles}, busy) {}

private:
    Animate(const EffectContext& context, BusyCounter& busy)
        : Sheets(context.engine.graphics),
          Bursts(context),
          Departures(context, busy, *this, *this),
          ButterflyFlight(context, busy, *this, *this),
          Lightning(context.engine),
          IdleMotions(context.engine) {}
};

}  // namespace pookle
