// The objectives panel, the head-up display, the level clock and the score's count-up.
#include "support/playtest.h"

namespace pookle {
namespace {

using testing::ElementsAre;

// Looks texts up on the drawn screen and reads back their positions. Both helpers use the result
// of findText directly, so the text asked for has to be on the screen at that moment.
class HudTest : public PlayTest {
protected:
    // Has the makings of most of the goals; the egg, the limits and the score come from record, so
    // a test sets those before it enters the level.
    const Sketch everyGoal = R"(S .2 *  .N .N W  .K .H
                                s C  .P .M .B .Q O  .I
                                s .  .  .  .  .  .  .Y)";

    // From the middle of the screen.
    [[nodiscard]] float heightOf(std::string_view text) const {
        return findText(text)->contentPosition().y - contentCentre.y;
    }
    // The box is the parent node of its label, so this gives the position of the whole box and not
    // that of the text inside it.
    [[nodiscard]] Vec2 placeOfBox(std::string_view label) const {
        return findText(label)->parent()->contentPosition();
    }
};

TEST_F(HudTest, TheObjectivesPanelListsEveryGoalAndLimit) {
    record = {.parrot = {.skips = 5},
              .egg = 1,
              .crawler = {0, 3, 30},
              .movesleft = 30,
              .expires = 90,
              .scorecap = 5000};
    enter(everyGoal);
    auto lines = texts();
    // Drops whatever texts come before the panel's title. Without that title the whole list would
    // be erased, and the comparison below would fail.
    lines.erase(lines.begin(), std::ranges::find(lines, "Medium  level-1"));
    EXPECT_THAT(lines,
                ElementsAre("Medium  level-1", "Objective", "1. Must score 5,000 points.",
                            "2. Remove 6 dark pulps.", "3. Bring down 1 carrot.",
                            "4. Free 2 item from nets.", "5. Collect 1 chick.", "6. Get the star.",
                            "7. Remove 1 pookles", "8. Find 1 easter egg.",
                            "9. Skip Butterfly 5 times.", "10. Remove 2 Orbs.",
                            "11. Remove 2 frozen items.", "12. Collect 1 toy soldier.", "Challenge",
                            "1. Time limit 00:01:30", "2. Limited to 30 swaps."));
    EXPECT_EQ(heightOf("1. Must score 5,000 points."), -112);
    // Twelve goals make eleven steps of 18 from the first line to the last, and the heading
    // follows 27 below that: -112 + 198 + 27 = 113.
    EXPECT_EQ(heightOf("Challenge"), -112 + 11 * 18 + 27);
    EXPECT_EQ(heightOf("1. Time limit 00:01:30"), heightOf("Challenge") + 33);

    // Mode 1 shows the 5,000 points of the record as 4,000. The record still has its 90 seconds,
    // yet the Challenge heading is gone once the move limit is lifted.
    levelmode = 1;
    record.movesleft = noLimit;
    enter(". .");
    EXPECT_TRUE(shows("1. Must score 4,000 points."));
    EXPECT_FALSE(shows("Challenge"));
}

TEST_F(HudTest, NothingRunsUntilThePlayButtonHasSentThePanelAway) {
    appconfig.bannerstate = false;
    record.expires = 90;
    enter("a a b a< .D");
    makeMove();
    run(10s);
    // A negative y puts the cell above the top edge, so after ten seconds and an attempted move
    // the board has still not come down.
    EXPECT_LT(centreOf({1, 1}).y, 0);

    const auto button = find("objective_close");
    tap(button);
    // The button is looked up once and tapped twice, so the second tap reaches the same node while
    // the panel is leaving. It must not add a second sound or start play twice.
    tap(button);
    // Stops 1 ms short of 2.5 seconds. The countdown has already gone from 45 to 44, while the
    // clock still shows its blank 00:00 and gets its first value in the next millisecond.
    run(1500ms + 999ms);
    EXPECT_EQ(heard("select"), 1);
    EXPECT_EQ(heard("levelintro"), 1);
    EXPECT_THAT(mixer.played, testing::Contains(testing::Field(&HeadlessMixer::Played::name,
                                                               testing::StartsWith("voices/"))));
    EXPECT_FALSE(shows("Objective"));
    EXPECT_EQ(box("Time left"), "00:00");
    EXPECT_EQ(piece({5, 1}).bombvalue, 45 - 1);
    run(1ms);
    EXPECT_EQ(box("Time left"), "01:30");
}

TEST_F(HudTest, BoxesFillColumnsOfThreeAndCrowdTheSettingsButtonOut) {
    record.movesleft = 30;
    record.expires = 90;
    record.egg = 1;
    start(everyGoal);
    int place = 0;
    for (const auto& [label, value] : {std::pair{"Score", "0"},
                                       {"Time left", "00:00"},
                                       {"Moves Left", "30"},
                                       {"Score Cap", "1,000,000"},
                                       {"Dark Pulp", "0 / 6"},
                                       {"Carrot", "0 / 1"},
                                       {"Net", "0 / 2"},
                                       {"Chick", "0 / 1"},
                                       {"Star", "0 / 1"},
                                       {"Pookle", "0 / 1"},
                                       {"Egg", "0 / 1"},
                                       {"Butterfly Skip", "0 / 2"},
                                       {"Orb", "0 / 2"},
                                       {"Frozen", "2"},
                                       {"Toy soldier", "1"}}) {
        // The quotient is the column and the remainder the row. Dark Pulp has place 4, which gives
        // column 1, row 1 and the position (120, 55).
        const auto [column, row] = std::div(place++, 3);
        EXPECT_EQ(box(label), value);
        EXPECT_EQ(placeOfBox(label), (Vec2{40.0F + 80.0F * column, 30.0F + 25.0F * row})) << label;
    }

    // The two boards differ by .B alone, and that is enough to send the settings button from y 69
    // to the top line and to move the title left from x 160 to x 85.
    record.egg = 0;
    start(".1 * .N W .P .I");
    EXPECT_EQ(find("settings")->contentPosition(), (Vec2{283, 69}));
    EXPECT_EQ(findText("Medium - Level 7")->contentPosition(), (Vec2{160, 7}));
    start(".1 * .N W .P .I .B");
    EXPECT_EQ(find("settings")->contentPosition(), (Vec2{243, 7}));
    EXPECT_EQ(findText("Medium - Level 7")->contentPosition(), (Vec2{85, 7}));
}

TEST_F(HudTest, TheClockWarnsFromElevenSecondsAndThenEndsTheLevel) {
    // The first second merely fills the clock in with 12, so a limit of 12 runs out after 13
    // seconds: 11 shows at 2 s, 1 is still there at 12.999 s, and the next millisecond ends the
    // level.
    record.expires = 12;
    start(". .");
    run(1s);
    EXPECT_EQ(heard("timebeat"), 0);
    run(1s);
    EXPECT_EQ(box("Time left"), "00:11");
    EXPECT_EQ(heard("timebeat"), 1);
    run(10s + 999ms);
    EXPECT_EQ(box("Time left"), "00:01");
    EXPECT_EQ(status(), Status::playing);
    run(1ms);
    EXPECT_EQ(box("Time left"), "Expired");
    EXPECT_TRUE(shows("You ran out of time."));
}

TEST_F(HudTest, TheMovesBoxWarnsFromFiveMovesLeft) {
    // Each swap costs one move, so the box goes from 7 to 6 in silence and then to 5 with the
    // first beat.
    record.movesleft = 7;
    play("a a b a<");
    EXPECT_EQ(heard("timebeat"), 0);
    playOn("a a b a<");
    EXPECT_EQ(box("Moves Left"), "5");
    EXPECT_EQ(heard("timebeat"), 1);
    EXPECT_EQ(findText("Moves Left")->style().color, yellow);
}

TEST_F(HudTest, TheShownScoreClosesTwoFifthsOfItsGapAtEachStep) {
    start(". .");
    field().award(100);
    std::vector<std::string> shown;
    for (int step = 0; step < 10; ++step) {
        run(20ms);
        shown.push_back(box("Score"));
    }
    // Each step adds two fifths of the gap and rounds up, and the next step starts from the
    // rounded number: 64 + 14.4 gives 79, then 79 + 8.4 gives 88. Rounding up is also what gets
    // the score from 99 to 100.
    EXPECT_THAT(shown, ElementsAre("40", "64", "79", "88", "93", "96", "98", "99", "100", "100"));
}

TEST_F(HudTest, AMetGoalIsTickedOnce) {
    // Three pieces at 50 points meet this cap exactly. The second move scores beyond it and must
    // neither change the box nor repeat the sound.
    record.scorecap = 150;
    play("a a b a< .N");
    playOn("a a b a< .");
    EXPECT_EQ(box("Score Cap"), "150 met");
    EXPECT_EQ(heard("checked"), 1);
}

TEST_F(HudTest, TheButtonAndTheBackKeyOpenTheOptionsOnce) {
    start(". .");
    tap("settings");
    // The back key comes right after the tap, before the options have had time to open. The two
    // together must give one sound and one panel.
    pressBack();
    EXPECT_EQ(heard("select"), 1);
    run(1s);
    EXPECT_EQ(images("skins/homebtn.png").size(), 1);
    closeOptions();
    EXPECT_TRUE(pressBack());
    EXPECT_EQ(status(), Status::options);
}

TEST_F(HudTest, NoClockOrCountdownRunsUnderTheOptionsWhoeverStartsIt) {
    record.expires = 90;
    // Needs the options open when it is called. The counters have to stand still for five seconds,
    // and two seconds after closing both countdowns must be exactly two lower, so the pause
    // neither loses a tick nor catches up on missed ones.
    const auto expectStandstill = [this] {
        const auto counters = [this] {
            return std::tuple(box("Time left"), piece({5, 1}).bombvalue, piece({6, 1}).bombvalue);
        };
        const auto before = counters();
        run(5s);
        EXPECT_EQ(counters(), before);
        closeOptions();
        run(2s);
        EXPECT_NE(box("Time left"), std::get<0>(before));
        EXPECT_EQ(piece({5, 1}).bombvalue, std::get<1>(before) - 2);
        EXPECT_EQ(piece({6, 1}).bombvalue, std::get<2>(before) - 2);
    };
    const Sketch board = "a a b a< .D .Y";

    start(board);
    makeMove();  // Its cascade would set the countdowns going,
    pressBack();
    expectStandstill();

    enter(board);
    tap("objective_close");  // and so would the start of play.
    pressBack();
    expectStandstill();

    enter(board);
    pressBack();  // Closing the options does not, while the objectives are still up.
    run(1s);
    closeOptions();
    run(5s);
    // Five seconds after the options have closed the value is still the starting one, because the
    // objectives panel goes on holding back the start of play.
    EXPECT_EQ(piece({5, 1}).bombvalue, 45);
}

}  // namespace
}  // namespace pookle
