/*
 * Checks the scheduler behind timers, transitions and frame listeners. Work due within a frame
 * runs at its own moment, so engine.now() inside a callback gives the due time and not the end of
 * the frame. Most tests pass mark as the callback, run frames of chosen lengths and compare the
 * moments collected. HoldCounter shows whether a transition gave its hold back.
 */
#include "support/headlesstest.h"

namespace pookle {
namespace {

using testing::ElementsAre;

class TimeTest : public HeadlessTest {
protected:
    // Returns a callback that notes the engine's time when it is run, not when mark is called.
    Action mark() {
        return [this] { moments.push_back(engine.now()); };
    }

    Handle<Shape> box = engine.stage.root().addRect({10, 10}, white);
    std::vector<Duration> moments;
    HoldCounter busy;
};

TEST_F(TimeTest, AChainOfStepsTakesAsLongAtAnyFrameRate) {
    for (const Duration length : {1ms, 17ms, 33ms, 100ms}) {
        frameLength = length;
        const Duration start = engine.now();
        auto chain = engine.animate(box);
        // Eleven steps of 5 ms make 55 ms. Each must start where the last one ended; starting at
        // the next frame instead would stretch the chain with long frames.
        for (int i = 0; i < 11; ++i) chain.to({.x = static_cast<float>(i)}, 5ms);
        chain.then(mark());
        run(200ms);
        // The exchange also empties the list for the next frame length.
        EXPECT_THAT(std::exchange(moments, {}), ElementsAre(start + 55ms));
    }
}

TEST_F(TimeTest, WhatFallsDueInOneFrameRunsInTimeOrder) {
    engine.after(30ms, mark());
    engine.animate(box).to({.x = 1}, 20ms).then(mark());
    // Scheduled from inside the frame at 10 ms, it is due at 10 + 15 = 25 ms and must still slip
    // in before the timer at 30 ms.
    engine.after(10ms, [this] { engine.after(15ms, mark()); });

    engine.frame(50ms);

    EXPECT_THAT(moments, ElementsAre(20ms, 25ms, 30ms));
}

// As a level that is left plays itself out: the frame goes on from where the inner ones ended.
TEST_F(TimeTest, FramesRunFromInsideATimerRunEachJobOnceAndInTimeOrder) {
    engine.after(5ms, mark());
    engine.after(10ms, [this] {
        mark()();
        // These take the clock from 10 ms to 110, 210 and 310 ms, and run the 15 ms timer that the
        // outer frame had yet to reach.
        for (int i = 0; i < 3; ++i) engine.frame(100ms);
        engine.after(0ms, mark());
    });
    engine.after(15ms, mark());
    engine.animate(box).to({.x = 1}, 150ms).then(mark());
    engine.every(40ms, mark());

    engine.frame(20ms);

    // The repeating timer fires once in a frame: at 40 ms, then a microsecond after the frames
    // ending at 110 and 210 ms. The timer of 0 ms set after the inner frames runs at 310 ms, where
    // the clock stays, although the outer frame was to end at 20 ms.
    EXPECT_THAT(moments, ElementsAre(5ms, 10ms, 15ms, 40ms, 110'001us, 150ms, 210'001us, 310ms));
    EXPECT_EQ(engine.now(), 310ms);
    EXPECT_FLOAT_EQ(box->x, 1);
}

TEST_F(TimeTest, AStalledFrameIsCutShortAndFiresARepeatingTimerOnce) {
    engine.every(10ms, mark());
    engine.frame(5s);

    // Five seconds count as 100 ms. The nine other rounds that fit into this are skipped, not made
    // up for.
    EXPECT_EQ(engine.now(), 100ms);
    EXPECT_THAT(moments, ElementsAre(10ms));
}

TEST_F(TimeTest, APausedTimerKeepsItsRemainingTime) {
    const Timer timer = engine.every(200ms, mark());
    // Leaves 50 ms of the 200. After two pauses of 500 ms the clock is at 1150 ms, so the timer
    // fires at 1200 and then at 1400. The repeated pause and resume change nothing.
    run(150ms);
    timer.pause();
    run(500ms);
    timer.pause();
    run(500ms);
    timer.resume();
    timer.resume();
    run(300ms);

    EXPECT_THAT(moments, ElementsAre(1200ms, 1400ms));
}

TEST_F(TimeTest, WhatIsCancelledEarlierInTheFrameDoesNotRun) {
    TimerList timers(engine.scheduler);
    TransitionList transitions(engine.scheduler);
    timers.after(10ms, [&] {
        // Both this list's second timer, due at the same moment, and the transition ending at 12
        // ms fall within the same frame and must be stopped.
        timers.cancel();
        transitions.cancel();
    });
    timers.after(10ms, mark());
    transitions.animate(box).to({.x = 100}, 12ms).holding(busy.hold()).then(mark());

    engine.frame(50ms);

    EXPECT_THAT(moments, testing::IsEmpty());
    // The cancelled transition has given its hold back although its final call did not run.
    EXPECT_EQ(busy.count(), 0);
    EXPECT_LT(box->x, 100);
}

TEST_F(TimeTest, AHoldIsGivenBackHoweverItsTransitionEnds) {
    // Starts a 100 ms fade that holds busy and would mark its end.
    const auto start = [&](const Handle<Node>& target) {
        return engine.animate(target).to({.alpha = 0}, 100ms).holding(busy.hold()).then(mark());
    };
    const auto doomed = engine.stage.root().addGroup();
    start(box);
    start(doomed);
    const Transition cancelled = start(box);
    run(50ms);
    EXPECT_EQ(busy.count(), 3);

    doomed.remove();
    cancelled.cancel();
    // The object has already gone, so this hold must come back as well. After one step just the
    // first fade still holds.
    start(doomed);
    step();
    EXPECT_EQ(busy.count(), 1);

    run(100ms);
    EXPECT_EQ(busy.count(), 0);
    EXPECT_THAT(moments, ElementsAre(100ms));
    EXPECT_EQ(engine.scheduler.liveJobs(), 0);
}

// At 100 ms x is 50, and the new move takes it to 0 in 50 ms, so it is 25 halfway. The first move
// keeps y, leaves x alone and still ends at 200 ms.
TEST_F(TimeTest, ALaterMoveTakesAPropertyOverAndTheEarlierStillEndsOnTime) {
    engine.animate(box).to({.x = 100, .y = 100}, 200ms).then(mark());
    run(100ms);
    engine.animate(box).to({.x = 0}, 50ms);
    run(25ms);
    EXPECT_FLOAT_EQ(box->x, 25);

    run(200ms);
    EXPECT_EQ(box->position(), (Vec2{0, 100}));
    EXPECT_THAT(moments, ElementsAre(200ms));
}

TEST_F(TimeTest, ACallThatRemovesTheObjectDropsTheRestOfItsStoryboard) {
    // The removal drops what follows it in the chain, so the mark is not reached.
    engine.animate(box).wait(10ms).thenRemove().then(mark()).to({.x = 1}, 10ms);
    run(100ms);

    EXPECT_FALSE(box);
    EXPECT_THAT(moments, testing::IsEmpty());
}

TEST_F(TimeTest, AFrameListenerMayDropAnotherAndAddOne) {
    Hold second;
    Hold third;
    const Hold first = engine.onFrame([&](Duration) {
        second.release();
        // The guard adds it once. Added during the frame at 10 ms, it is first called in the next,
        // at 20 ms.
        if (!third) third = engine.onFrame([this](Duration) { mark()(); });
    });
    second = engine.onFrame([](Duration) { FAIL(); });

    engine.frame(10ms);
    engine.frame(10ms);

    EXPECT_THAT(moments, ElementsAre(20ms));
}

TEST(EasingTest, EveryCurveRunsFromStartToEndWithoutAJump) {
    using enum Easing;
    for (const Easing easing : {linear, inOutBack, outBounce, inOutBounce, outInBounce}) {
        float last = 0;
        for (int i = 0; i <= 1000; ++i) {
            const float share = ease(easing, static_cast<float>(i) / 1000);
            // Compares each share with the one before, a thousandth earlier; the first is compared
            // with 0, which checks the start too.
            ASSERT_NEAR(share, std::exchange(last, share), 0.01) << static_cast<int>(easing);
        }
        EXPECT_NEAR(last, 1, 0.0001);
    }
}

}  // namespace
}  // namespace pookle
