// A fixture with the effects floor, and a busy counter in place of the play scene's.
#pragma once

#include <algorithm>
#include <utility>

#include "fx/animate.h"
#include "fx/particles.h"
#include "support/audiotest.h"

namespace pookle {

struct CountedBusy final : BusyCounter, HoldCounter {
    Hold ext_updateanimation() override { return hold(); }
};

class EffectsTest : public AudioTest {
public:
    using AudioTest::AudioTest;

    static constexpr Size piecesize{32, 32};

    // The objects and the jobs that are alive.
    [[nodiscard]] std::pair<int, int> census() const {
        return {engine.stage.liveNodes(), engine.scheduler.liveJobs()};
    }
    // An emitter's particles on screen, not counting their glows.
    [[nodiscard]] static std::size_t specks(ParticleSet& set, std::string_view emitter) {
        return std::ranges::count(set.service().emitter(emitter)->swarm()->specks, Blend::normal,
                                  &Swarm::Speck::blend);
    }

    Group& root = engine.stage.root();
    CountedBusy busy;
    Particles particles{engine};
    Animate animate{engine, gameconfig, keysound, particles, busy};
};

}  // namespace pookle
