/*
 * Drives a set of particle effects by name and reads the results off its emitters, the group's
 * children and the mixer. Names that the set lacks are tried both as they are and after a test has
 * added them through the service. A group at (30, 40) is the object to attach to.
 */
#include "unloaded/particles2.h"

#include "support/effectstest.h"

namespace pookle::unloaded {
namespace {

struct OlderParticles : EffectsTest {
    Emitter& emitter(std::string_view name) { return *older.service().emitter(name); }
    // Gives the same emissions to whatever name a test adds, and looks the emitter up only
    // afterwards, as emitter() dereferences what it finds.
    Emitter& added(const std::string& name) {
        older.service().addEmitter(
            name, {.emissions = {{"Sparks", 10, 1s}, {"Fireball", 10, 1s}, {"SmokeY", 10, 1s}}});
        return emitter(name);
    }

    Particles2 older{engine, keysound};
    Handle<Group> group = root.addGroup({30, 40});
};

TEST_F(OlderParticles, EveryPoolThrowsItsNumberOfParticles) {
    const std::pair<std::string, std::size_t> bursts[]{
        {"powerup", 30}, {"berry", 30},  {"ball", 10}, {"flake", 10}, {"angeldust", 10},
        {"icecube", 10}, {"bricks", 10}, {"popa", 7},  {"popf", 7}};
    for (const auto& [pool, count] : bursts) older.spawnemit(pool, contentCentre);
    run(300ms);
    for (const auto& [pool, count] : bursts) EXPECT_EQ(specks(older, pool + "1"), count) << pool;
    EXPECT_EQ(emitter("flake3").nozzle.direction, 30);
    EXPECT_EQ(specks(older, "snowing"), 0);
}

TEST_F(OlderParticles, OnlyABallBurstThatStartsIsHeard) {
    older.spawnparticle("berry", {});
    // No frame runs between the four, so the last finds the first three still busy and starts
    // nothing.
    for (int i = 0; i < 4; ++i) older.spawnparticle("ball", {});
    EXPECT_EQ(mixer.timesPlayed("rose"), 3);
}

TEST_F(OlderParticles, NamesThatTheSetLacksShowNothingThoughABalloonIsHeard) {
    older.spawnparticle("petal_red", {}, 'a');
    older.poop("balloon", {});
    older.poop("Explosion", {});
    older.attach2(group, "bee", {}, 0).particle_start();
    older.attach(*group, "bee", {}, 0).particle_start();
    older.attachDrop(group, {}).particle_start();
    Particles2::setCouldronGroup(*group);
    EXPECT_EQ(group->numChildren(), 0);
    EXPECT_EQ(mixer.timesPlayed("pop"), 1);
}

TEST_F(OlderParticles, ThoseNamesWorkOnceAHostHasAddedThem) {
    older.service().addType("Flash", {});
    older.spawnparticle("berry", {}, 'd');
    older.spawnparticle("berry", {}, 'z');
    EXPECT_EQ(older.service().type("Flash")->color, (Color{1, 0, 0}));

    const Emitter& explosion = added("Explosion");
    older.poop("Explosion", {});
    EXPECT_NEAR(explosion.nozzle.scale, 0.6, 0.25);

    const Emitter& spark = added("SparkType");
    const Emitter& word = added("DropWord");
    // Takes the first place beforehand, to show that the swarm is put in at index 0 and not at the
    // end.
    group->addGroup();
    const auto drop = older.attachDrop(group, {1, 2});
    EXPECT_EQ(group->child(0).get(), spark.swarm().get());
    // The offset (1, 2) has 100 added to its x until the start moves the nozzle to the group.
    EXPECT_EQ(spark.nozzle.position, (Vec2{101, 2}));
    drop.particle_start();
    EXPECT_EQ(spark.nozzle.position, group->position());
    EXPECT_TRUE(word.emitting());
}

TEST_F(OlderParticles, AStoppedEmitterStillFollowsItsObjectButIsForgottenByItsGroup) {
    const auto following = older.attach2(group, "snowing", {1, 1}, 180);
    following.particle_stop();
    following.particle_start();
    step();
    // The group's (30, 40) plus the offset (1, 1).
    EXPECT_EQ(emitter("snowing").nozzle.position, (Vec2{31, 41}));

    const auto held = older.attach(*group, "bricks1", {}, 0);
    held.particle_start();
    EXPECT_TRUE(emitter("bricks1").emitting());
    held.particle_stop();
    // The group let go of the emitter at the stop, so this start has nothing to act on.
    held.particle_start();
    EXPECT_FALSE(emitter("bricks1").emitting());
}

}  // namespace
}  // namespace pookle::unloaded
