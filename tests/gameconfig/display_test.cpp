/*
 * Compares number and time formatting with tables of expected text, then plays three panel
 * animations and checks them at their turning points. Those tests share a panel at (160, 200) and
 * a transition list, through which an animation can also be cancelled.
 */
#include "gameconfig/display.h"
#include "gameconfig/format.h"
#include "support/headlesstest.h"

namespace pookle {
namespace {

TEST(Format, GroupsThousands) {
    const std::map<std::int64_t, std::string> cases{{0, "0"},          {999, "999"},
                                                    {1000, "1,000"},   {-100, "-100"},
                                                    {-1500, "-1,500"}, {1000000, "1,000,000"}};
    for (const auto& [number, text] : cases) EXPECT_EQ(comma_value(number), text);
    // For text, just the digits before the decimal point are grouped, and empty text stays empty.
    EXPECT_EQ(comma_value("12345.6789"), "12,345.6789");
    EXPECT_EQ(comma_value(""), "");
}

TEST(Format, WritesTimesInTwoDigitFields) {
    // Negative times read as zero. The last case is 100 hours, 1 minute and 1 second, and its hour
    // field shows 00.
    const std::map<int, std::string> cases{{-1, "00:00:00"},
                                           {59, "00:00:59"},
                                           {75, "00:01:15"},
                                           {3600, "01:00:00"},
                                           {360'061, "00:01:01"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(FormatTime(seconds), text);
}

class Display : public HeadlessTest {
protected:
    TransitionList transitions{engine.scheduler};
    Handle<Group> panel = engine.stage.root().addGroup({160, 200});
};

TEST_F(Display, PopdotOvershootsAndRisesOnlyWhenAsked) {
    const auto above = engine.stage.root().addGroup();
    // The pass without raising has to come first. The other group was added after the panel and so
    // is child 1; once the panel has been raised, it would hold that place in either pass.
    for (const bool raise : {false, true}) {
        // Lowered so that the return to full opacity can be seen.
        panel->alpha = 0.3F;
        popdot(transitions, panel, raise);
        EXPECT_FLOAT_EQ(panel->xScale, 0.01F);
        run(200ms);
        EXPECT_FLOAT_EQ(panel->yScale, 1.5F);
        run(200ms);
        EXPECT_FLOAT_EQ(panel->xScale, 1);
        EXPECT_FLOAT_EQ(panel->alpha, 1);
        EXPECT_EQ(engine.stage.root().child(1).get(), (raise ? panel : above).get());
    }
}

TEST_F(Display, PopdownBouncesHomeUnlessItsOwnerCancelsIt) {
    popdown(transitions, panel);
    // The waits add up to 0, 300, 400 and 550 ms. The panel drops from -400 to 30 below its home
    // at 200, rebounds to 30 above it and settles.
    for (const auto& [wait, y] :
         {std::pair{0ms, -400.0F}, {300ms, 230}, {100ms, 170}, {150ms, 200}}) {
        run(wait);
        EXPECT_EQ(panel->position(), (Vec2{160, y}));
    }

    popdown(transitions, panel);
    run(300ms);
    // Cancelling leaves the panel where it was at 300 ms, at 230; nothing sends it home
    // afterwards.
    transitions.cancel();
    run(1s);
    EXPECT_EQ(panel->y, 230);
}

TEST_F(Display, AShakeStaysNearAndIsBackAfterElevenSteps) {
    Duration ended{};
    shakeit(transitions, engine.random, panel, 30, 5ms).then([&] { ended = engine.now(); });

    Vec2 widest;
    // Zero serves as the mark for not ended yet. Each round lasts as long as one shake step, so no
    // position is missed, and eleven steps of 5 ms give 55 ms.
    while (ended == 0ms) {
        run(5ms);
        widest = {std::max(widest.x, std::abs(panel->x - 160)),
                  std::max(widest.y, std::abs(panel->y - 200))};
    }
    EXPECT_EQ(ended, 55ms);
    EXPECT_EQ(panel->position(), (Vec2{160, 200}));
    // The lower bounds make sure that the panel did shake, the upper ones that it stayed within 29
    // across and 9 down for a strength of 30.
    EXPECT_THAT(widest.x, testing::AllOf(testing::Gt(9), testing::Le(29)));
    EXPECT_THAT(widest.y, testing::AllOf(testing::Gt(0), testing::Le(9)));
}

}  // namespace
}  // namespace pookle
