/*
 * Checks the short effects thrown at a piece: star pictures and particle bursts from pools of
 * emitters. The tests trigger effects through animate or particles, then look at the pictures, the
 * specks and the name of the next idle emitter. A census taken beforehand and compared later shows
 * whether an effect cleaned up after itself.
 */
#include "support/effectstest.h"

namespace pookle {
namespace {

struct OneShots : EffectsTest {
    // Nested on purpose: its place on the stage is 10 + 100 by 20 + 200, so an effect that used
    // the piece's own x and y would land wrongly.
    Handle<Group> piece = root.addGroup({10, 20})->addGroup({100, 200});
};

TEST_F(OneShots, EveryKindOfStarShowsInEveryModeAndRemovesItself) {
    const auto before = census();
    // Relies on feathers being the last kind. With values 0 to 8 this makes nine kinds in four
    // modes, 36 pictures.
    for (int kind = 0; kind <= static_cast<int>(StarKind::feathers); ++kind) {
        for (int mode = 0; mode < 4; ++mode) {
            animate.putstars(piece, static_cast<StarKind>(kind), 50, static_cast<BurstMode>(mode));
        }
    }
    EXPECT_EQ(pictures().size(), 9 * 4);
    run(800ms + 300ms);
    EXPECT_EQ(pictures().size(), 9) << "only the drifting ones last longer";
    // Brings the clock to 2499 ms, one before the drifting pictures end, so their last position
    // and scale can still be read. The feathers have risen 30 from the piece's 220.
    run(1399ms);
    const auto feathers = images("effects/feathers.png").at(0);
    EXPECT_NEAR(feathers->y, 220 - 30, 0.1);
    EXPECT_NEAR(feathers->xScale, 3, 0.01);
    run(1ms);
    EXPECT_EQ(census(), before);
}

TEST_F(OneShots, NothingShowsAtAnObjectThatHasGone) {
    piece.remove();
    const auto before = census();
    animate.putstars(piece, StarKind::star, 50);
    animate.showParticle(piece, "berry");
    animate.jellyout(piece);
    animate.doNutPieceOut(piece);
    animate.shakeme(piece, 10, 10ms);
    EXPECT_EQ(census(), before);
    // The first emitter is still idle, so no burst was spent on the missing piece.
    EXPECT_EQ(particles.getAvailable("berry"), "berry1");
}

TEST_F(OneShots, TheLimitedDeviceGetsStarsButNoParticles) {
    animate.showParticle(piece, "berry");
    // Stage coordinates of the piece, not those within its group.
    EXPECT_EQ(particles.service().emitter("berry1")->nozzle.position, (Vec2{110, 220}));
    appconfig.device = appconfig.limitedanim;
    animate.showParticle(piece, "berry");
    animate.putstars(piece, StarKind::star, 50);
    // The first burst took berry1. The second call, on the limited device, took none, so berry2 is
    // still next.
    EXPECT_EQ(particles.getAvailable("berry"), "berry2");
    EXPECT_THAT(pictures(), testing::ElementsAre("effects/colored_stars.png"));
}

using Pools = EffectsTest;

TEST_F(Pools, HoldThreeBurstsAndHandOutTheLowestIdleEmitter) {
    const auto before = census();
    // The name expected after each spawn. The third spawn takes the last emitter, and a fourth one
    // finds none idle and changes nothing.
    for (const char* next : {"powerup2", "powerup3", "", ""}) {
        particles.spawnparticle("powerup", contentCentre);
        EXPECT_EQ(particles.getAvailable("powerup"), next);
    }
    run(200ms);
    // An emitter is free again once it stops throwing, even while its 30 particles are still
    // flying.
    EXPECT_EQ(particles.getAvailable("powerup"), "powerup1");
    EXPECT_EQ(specks(particles, "powerup3"), 30);
    EXPECT_EQ(census(), before);

    particles.spawnparticle("flake", contentCentre);
    // One burst uses up this pool.
    EXPECT_EQ(particles.getAvailable("flake"), "");
}

TEST_F(Pools, ThrowTheirNumberOfParticles) {
    const std::pair<std::string, std::size_t> bursts[]{
        {"berry", 30},        {"petal_red", 20},  {"petal_white", 10}, {"petal_purple", 10},
        {"petal_yellow", 10}, {"petal_pink", 10}, {"angeldust", 10}};
    for (const auto& [pool, count] : bursts) particles.spawnparticle(pool, contentCentre);
    // Long enough for the bursts to throw all their particles, and short enough that none has died
    // yet.
    run(300ms);
    for (const auto& [pool, count] : bursts)
        EXPECT_EQ(specks(particles, pool + "1"), count) << pool;
}

}  // namespace
}  // namespace pookle
