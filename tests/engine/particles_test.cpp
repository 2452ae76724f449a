/*
 * Checks particle emitters: how many particles they throw and when, how these move, grow and fade,
 * and how an emitter relates to objects on the stage. A test describes a type and an emission,
 * gets an emitter from emitterOf, starts it, runs the clock and reads the specks in its swarm. The
 * particles of still don't move, so their places and numbers are easy to predict.
 */
#include "engine/particles.h"

#include "support/headlesstest.h"

namespace pookle {
namespace {

ParticleType still() {
    return {.images = {"effects/berry.png"}, .size = {10, 10}, .life = 1s};
}

// Kept apart from the test fixture so that a test can build several engines of its own and compare
// them.
struct Rig : CheckedHeadless {
    // The emission is pointed at the type registered here, whatever type it named before. The
    // reference returned belongs to the service.
    Emitter& emitterOf(const ParticleType& type, Emission emission, bool loops = false) {
        emission.type = "dot";
        service.addType("dot", type);
        service.addEmitter("gun", {{contentCentre}, {emission}, loops});
        return *service.emitter("gun");
    }

    // Takes the engine of the base class, so it is built after the engine and destroyed before it.
    ParticleService service{engine};
};

struct Emitters : testing::Test, Rig {};

TEST_F(Emitters, AnEmitterThrowsItsShareAfterItsDelayAndItsParticlesOutliveIt) {
    Emitter& gun = emitterOf(still(), {.rate = 50, .time = 200ms, .delay = 100ms});
    // A reference, so it shows the swarm's present contents after each run.
    const auto& specks = gun.swarm()->specks;
    gun.start();
    run(99ms);
    EXPECT_TRUE(specks.empty());
    run(200ms);
    EXPECT_TRUE(gun.emitting());
    run(1ms);
    EXPECT_FALSE(gun.emitting());
    // Now at 1000 ms. 50 a second for 200 ms makes 10 particles; thrown between 100 and 300 ms,
    // they all still live, and by 1300 ms the last has had its second.
    run(700ms);
    EXPECT_EQ(specks.size(), 10);
    run(300ms);
    EXPECT_TRUE(specks.empty());
}

TEST(ParticleFlight, IsTheSameAtAnyFrameRateAndLeavesTheGamesGeneratorAlone) {
    ParticleType type = still();
    type.speed = {.start = 100, .spread = 50, .change = -2};
    type.directionSpread = 360;
    type.weight = 0.2F;
    const auto flown = [&type](Duration frame) {
        Rig rig;
        rig.frameLength = frame;
        // A copy taken before anything is thrown. If the flight drew from the engine's generator,
        // the two would give different numbers below.
        Random untouched = rig.engine.random;
        Emitter& gun = rig.emitterOf(type, {.rate = 75, .time = 200ms});
        gun.start();
        // Shorter than the life of one second, so all 75 * 0.2 = 15 particles are still there to
        // compare.
        rig.run(600ms);
        EXPECT_EQ(rig.engine.random.unit(), untouched.unit());
        std::vector<Vec2> places;
        for (const auto& speck : gun.swarm()->specks) places.push_back(speck.position);
        return places;
    };
    EXPECT_THAT(flown(5ms), testing::AllOf(testing::SizeIs(15), flown(100ms)));
}

TEST_F(Emitters, ParticlesGrowToTheirLimitFadeAfterTheirDelayAndChangeColour) {
    ParticleType type = still();
    type.life = 2s;
    type.scale = {.start = 0, .rise = 2, .limit = 1.5F};
    type.alpha = {.start = 1.5F, .fall = -1, .fallsAfter = 500ms};
    type.colorChange = {-0.25F, -2, 0};
    Emitter& gun = emitterOf(type, {.rate = 1, .time = 1ms});
    gun.start();
    run(1s);
    const Swarm::Speck speck = gun.swarm()->specks.at(0);
    // After one second the scale would be 0 + 2 * 1 = 2, but the limit holds it at 1.5, so 10
    // becomes 15.
    EXPECT_EQ(speck.size, (Size{15, 15}));
    // Alpha counts from 1, not from 1.5, and falls for the 500 ms after its delay, giving 0.5. Red
    // loses 0.25, and green stops at 0 rather than going to -1.
    EXPECT_EQ(speck.color, (Color{0.75F, 0, 1, 0.5F}));
}

TEST(ParticleFlight, EndsOutsideTheScreenUnlessTheTypeIsKept) {
    for (const bool kept : {false, true}) {
        ParticleType type = still();
        type.speed.start = 1000;
        type.keptOutside = kept;
        Rig rig;
        Emitter& gun = rig.emitterOf(type, {.rate = 1, .time = 1ms});
        gun.nozzle.direction = 90;
        gun.start();
        rig.run(100ms);
        EXPECT_GT(gun.swarm()->specks.at(0).position.x, contentCentre.x + 50);
        // By 500 ms it would have flown about 500 points from the centre, far past the edge, but
        // is younger than its life of one second. A missing particle was therefore dropped for its
        // place, not its age.
        rig.run(400ms);
        EXPECT_EQ(gun.swarm()->specks.size(), kept ? 1 : 0);
    }
}

TEST_F(Emitters, ALoopingEmitterKeepsToItsObjectAndStopsWithIt) {
    Emitter& gun = emitterOf(still(), {.rate = 50, .time = 100ms}, true);
    const auto layer = engine.stage.root().addGroup({100, 100});
    gun.follow(layer->addGroup({10, 20}), {1, 2});
    gun.start();
    run(3s);
    EXPECT_TRUE(gun.emitting());
    // The sum of the layer, the followed group and the offset: 100 + 10 + 1 and 100 + 20 + 2.
    EXPECT_EQ(gun.swarm()->specks.back().position, (Vec2{111, 122}));

    layer.remove();
    // Longer than a particle's life, so those already thrown die too once the emitter has stopped.
    run(1100ms);
    EXPECT_FALSE(gun.emitting());
    EXPECT_TRUE(gun.swarm()->specks.empty());
}

TEST_F(Emitters, AnEmitterStartsOnTopUnlessItIsInAGroupAndOutlivesThatGroup) {
    Emitter& gun = emitterOf(still(), {.rate = 50, .time = 200ms});
    Group& root = engine.stage.root();
    const auto layer = root.addGroup();
    gun.start();
    // The layer was added before the start, yet the swarm lies above it.
    EXPECT_EQ(root.children().back().get(), gun.swarm().get());

    gun.putInto(*layer);
    const auto cover = layer->addGroup();
    gun.start();
    // Inside a chosen group, starting again must not lift the swarm over what was added later.
    EXPECT_EQ(layer->children().back().get(), cover.get());

    layer.remove();
    step();
    gun.start();
    run(200ms);
    // The group has gone with whatever was in it, yet the emitter still throws its full 50 * 0.2
    // particles.
    EXPECT_EQ(gun.swarm()->specks.size(), 10);
}

}  // namespace
}  // namespace pookle
