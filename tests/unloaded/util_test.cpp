/*
 * Checks the vector arithmetic, then the lightning bolt that takes such vectors. A bolt draws
 * lines under a parent group, and its end turns the caller's state from lightning to inGame. The
 * tests reach that end by running out of frames, through another bolt and by removing the parent.
 */
#include "unloaded/util.h"

#include <numbers>
#include <set>

#include "support/headlesstest.h"

namespace pookle::unloaded::util {
namespace {

TEST(Vector2D, TurnsCapsAndNormalises) {
    Vector2D v{7, -9};
    v.limit(5);
    // The cap holds from above only, and for x and y apart, so -9 stays.
    EXPECT_TRUE(v.equals({5, -9}));
    EXPECT_TRUE(v.perpendicular().equals({-9, -5}));
    EXPECT_EQ(v.dot(v.perpendicular()), 0);
    EXPECT_TRUE(Vector2D::Normalize({0, 0}).equals({0, 0}));
    EXPECT_TRUE(Vector2D::Normalize({3, 4}).equals({0.6F, 0.8F}));
    EXPECT_LT(Vector2D::Rotate({1, 0}, std::numbers::pi_v<float> / 2).dist({0, 1}), 1e-6);
}

struct VectorBolt : HeadlessTest {
    void strike(Vector2D end = {300, 100}) { newLightning(engine, state, {20, 100}, end, parent); }
    Handle<Lines> lines(std::size_t bolt) {
        return parent->child(bolt).as<Group>()->child(0).as<Lines>();
    }

    GameState state = GameState::lightning;
    Handle<Group> parent = engine.stage.root().addGroup();
};

TEST_F(VectorBolt, FlickersForTwelveFramesWithAllItsBranchesOrNone) {
    // A copy from before the bolts: if they drew from the engine's dice, the two would differ at
    // the end.
    Random untouched = engine.random;
    strike();
    strike({20, 100});
    std::set<std::size_t> counts;
    for (int frame = 0; frame < 12; ++frame) {
        step();
        counts.insert(lines(0)->segments.size());
        EXPECT_EQ(lines(0)->segments.front().from, (Vec2{20, 100}));
        EXPECT_EQ(lines(1)->segments.back().to, (Vec2{20, 100})) << "a bolt of no length";
    }
    // Four segments without branches, nine with all; another number would mean that only some were
    // drawn.
    EXPECT_THAT(counts, testing::ElementsAre(4, 9));
    EXPECT_EQ(state, GameState::lightning);
    step();
    EXPECT_FALSE(lines(0));
    EXPECT_EQ(state, GameState::inGame);
    EXPECT_EQ(engine.random.unit(), untouched.unit());
}

TEST_F(VectorBolt, TheFirstToEndEndsTheOthers) {
    strike();
    run(5 * frameLength);
    strike();
    // Frame 14 for the first bolt, which ends on its 13th, but only 9 for the second.
    run(9 * frameLength);
    EXPECT_FALSE(lines(1));
    EXPECT_EQ(engine.scheduler.liveJobs(), 0);
}

TEST_F(VectorBolt, GivesTheGameBackWhenItsParentIsTornDown) {
    strike();
    step();
    parent.remove();
    EXPECT_EQ(state, GameState::inGame);
}

}  // namespace
}  // namespace pookle::unloaded::util
