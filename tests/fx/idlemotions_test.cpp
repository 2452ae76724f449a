/*
 * Checks the looping motions of idle objects: waddling, swaying, spinning, a butterfly's wings and
 * blinking eyes. The tests start a loop through animate, run the clock and compare the object with
 * a formula of the engine's time. Removing the target has to end its loop, which shows as a
 * scheduler without live jobs.
 */
#include <cmath>

#include "support/effectstest.h"

namespace pookle {
namespace {

struct Idle : EffectsTest {
    Handle<Group> holder = root.addGroup();
    Handle<Group> target = holder->addGroup({50, 0});
};

TEST_F(Idle, MotionsFollowTheSharedClockWheneverTheyStarted) {
    // Moves the clock on before the loops start, so time since the start and time on the clock
    // differ.
    run(1s);
    const auto bubbles = holder->addGroup({50, 0});
    const auto glow = holder->addGroup();
    animate.waddle(target, holder);
    animate.backforth(bubbles, bubbles, 3, 200ms);
    animate.spin(glow, glow, 8, 200ms, true);
    run(1s);
    // The clock reads 2000 ms, though the loop has run for 1000. Objects that start at different
    // moments therefore sway together.
    EXPECT_NEAR(target->rotation, std::sin(2000.0 / 400) * 12, 1e-4);
    // The sway is added to the x of 50 that the object had at the start.
    EXPECT_NEAR(bubbles->x, 50 + std::sin(2000.0 / 400) * 3, 1e-4);
    // The turn does count from the start: 8 for each 200 ms of the second since then makes 40.
    EXPECT_EQ(glow->rotation, 40);
    EXPECT_NEAR(glow->alpha, 0.5 + std::cos(4.0) * 0.1, 1e-4);
}

TEST_F(Idle, ALoopEndsWithItsTarget) {
    const auto other = root.addGroup();
    animate.waddle(target, holder);
    // The second object stays on the stage, so the loop has to end because its target is gone.
    animate.backforth(target, other, 1, 1ms);
    target.remove();
    run(200ms);
    EXPECT_EQ(engine.scheduler.liveJobs(), 0);
}

TEST_F(Idle, AButterflyBeatsItsWingsAndTheirShadowsButNotItsBody) {
    for (const bool shadow : {true, false}) {
        const auto butterfly = root.addGroup();
        animate.butterfly(butterfly, 32, 4.2F, 5, shadow);
        run(200ms);
        // Wing width swings by 0.25 around 0.8, following the clock rather than the butterfly's
        // age; the second butterfly is measured at 400 ms.
        const auto flap = static_cast<float>(0.8 + std::cos(4.2 * inSeconds(engine.now())) * 0.25);
        // The body and two wings, plus two wing shadows if asked for.
        ASSERT_EQ(butterfly->numChildren(), shadow ? 5 : 3);
        const Node* body = images("movingimg/butbody.png").at(0).get();
        for (const auto& part : butterfly->children()) {
            EXPECT_NEAR(part->xScale, part.get() == body ? 1 : flap, 1e-4);
        }
        // Also makes sure that the next round finds its own body at index 0.
        butterfly.remove();
        EXPECT_EQ(engine.scheduler.liveJobs(), 0);
    }
}

TEST_F(Idle, APookleBlinksForThreeTicksAtASteadyIntervalAndKeepsItsFeetStill) {
    target->addRect(piecesize, white);
    const auto lids = target->addRect(piecesize, black);
    animate.BlinkEyes(holder, target, 5);
    std::vector<int> shut;
    // Stops after five shut ticks or after 99 ticks, enough for the latest start allowed below, 81
    // + 2 = 83.
    for (int tick = 1; shut.size() < 5 && tick < 100; ++tick) {
        run(100ms);
        if (lids->isVisible) shut.push_back(tick);
        // The lower edge has to stay at 20 on all ticks, whatever the blink does to the body.
        EXPECT_NEAR(target->contentBounds().bottom, 20, 1e-4);
    }
    // The third shut tick starts the second blink. If there are too few entries, at throws and the
    // test fails instead of reading past the end.
    const int again = shut.at(2);
    EXPECT_THAT(again, testing::AnyOf(21, 41, 61, 81));
    // The eyes are shut from the start, so ticks 1 and 2 belong to the first blink, and the next
    // lasts three ticks.
    EXPECT_THAT(shut, testing::ElementsAre(1, 2, again, again + 1, again + 2));
}

}  // namespace
}  // namespace pookle
