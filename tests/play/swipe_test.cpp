// From a finger on the board to a swap, and what the board refuses.
#include "support/playtest.h"

namespace pookle {
namespace {

// Each test draws a board as text, drags on it and judges the outcome by how often the "swap"
// sound was heard, since a refused drag makes none.
class SwipeTest : public PlayTest {
protected:
    // The piece under test sits in the middle, so it has a neighbouring cell on all four sides.
    const Sketch plain = R"(. . .
                            . a .
                            . . .)";
};

TEST_F(SwipeTest, ADragOfMoreThanTenPointsSwipesAlongItsLongerAxis) {
    start(plain);
    const Vec2 home = centreOf({2, 2});
    const auto view = piece({2, 2}).view;
    // Each pair holds the finger's way and the shift it must cause, one cell being 35 points. Ten
    // points along both axes is still too short, eleven is enough, and a long drag of {-200, 150}
    // moves the piece one cell only. On a tie such as {20, 20} the vertical axis wins.
    for (const auto& [way, moved] : {std::pair<Vec2, Vec2>{{10, -10}, {0, 0}},
                                     {{11, 0}, {35, 0}},
                                     {{-200, 150}, {-35, 0}},
                                     {{3, -11}, {0, -35}},
                                     {{20, 20}, {0, 35}}}) {
        swipe(home, home + way);
        // After one swapTime the piece has fully arrived but has not yet gone back. settle() then
        // brings it home for the next row.
        run(swapTime);
        EXPECT_EQ(view->contentPosition() - home, moved) << way.x << ", " << way.y;
        settle();
    }
}

TEST_F(SwipeTest, ASwapWithoutAMatchGoesBackAndCostsNothing) {
    record.movesleft = 5;
    start("a> b .");
    makeMove();
    // The way out and the way back take one swapTime each, so this drag falls in the last
    // millisecond of the return. Two sounds account for both ways; a third would mean that the
    // drag was taken.
    run(2 * swapTime - 1ms);
    drag({3, 1}, towards::left);
    run(1ms);
    EXPECT_TRUE(field().atRest());
    EXPECT_EQ(piece({1, 1}).ctypeid, 'a');
    EXPECT_EQ(heard("swap"), 2);
    EXPECT_EQ(heard("timebeat"), 0);
    EXPECT_EQ(box("Moves Left"), "5");
    expectTidyBoard();
}

TEST_F(SwipeTest, FixedThingsNeitherMoveNorMakeWay) {
    for (const char* fixed : {"-", "C", "F", "W", "bN", "bI", "bH"}) {
        // The fixed thing is tried both ways, first as the neighbour of a dragged piece and then
        // as the thing dragged.
        start(fmt::format("a {} .K .H", fixed).c_str());
        drag({1, 1}, towards::right);
        drag({2, 1}, towards::left);
        EXPECT_EQ(heard("swap"), 0) << fixed;
    }

    start(R"(S a
             s .
             s .)");
    // The first two drags press on the S column from either side. The other three would leave the
    // board of two columns and three rows at its top, right and bottom edges.
    drag({1, 3}, towards::right);
    drag({2, 1}, towards::left);
    drag({2, 3}, towards::up);
    drag({2, 3}, towards::right);
    drag({2, 1}, towards::down);
    EXPECT_EQ(heard("swap"), 0);
}

TEST_F(SwipeTest, EverythingElseCanBeSwapped) {
    levelmode = expert;
    for (const char* loose : {"*", "O", "bM", "bP", "bB", "bK", "bD", "bX", "bY"}) {
        // Only a swap with the loose thing brings the third a into line, so the score shows that
        // the swap went through.
        play(fmt::format("a a {} a< .Q .H", loose).c_str());
        EXPECT_GE(score(), 150) << loose;
    }
}

TEST_F(SwipeTest, NoSwipeIsTakenUntilTheBoardHasSettled) {
    start("a a b a< . .");
    makeMove();
    runUntil(
        [this] {
            // Rest is checked before dragging, because a drag on the settled board would be a
            // proper move and add a sound.
            if (field().atRest()) return true;
            drag({5, 1}, towards::right);
            return false;
        },
        5s);
    EXPECT_EQ(heard("swap"), 1);
}

TEST_F(SwipeTest, ATouchThatBeganOnABusyBoardMakesNoMoveWhenItLifts) {
    start("a> b . . . .");
    makeMove();
    touch(TouchPhase::began, centreOf({5, 1}));
    settle();
    // Drops the two sounds of the swap that went back, so that whatever is heard next belongs to
    // the lifting touch.
    mixer.played.clear();
    touch(TouchPhase::ended, centreOf({4, 1}));
    EXPECT_EQ(heard("swap"), 0);
}

TEST_F(SwipeTest, ATouchThatLiftsOnABusyBoardGivesUpItsFocus) {
    start("a> b . .");
    // The same finger number is used throughout: if the board kept its hold on finger 1, the later
    // tap on the button would not open the options.
    engine.input.touch({.phase = TouchPhase::began, .position = centreOf({4, 1}), .finger = 1});
    makeMove();
    engine.input.touch({.phase = TouchPhase::ended, .position = centreOf({3, 1}), .finger = 1});
    settle();
    EXPECT_EQ(heard("swap"), 2);

    const Vec2 button = find("settings")->contentPosition();
    engine.input.touch({.phase = TouchPhase::began, .position = button, .finger = 1});
    engine.input.touch({.phase = TouchPhase::ended, .position = button, .finger = 1});
    EXPECT_EQ(status(), Status::options);
}

TEST_F(SwipeTest, ASwipeLeavesNoLookHalfDone) {
    start("* a a b a< . . .D");
    piece({8, 1}).bombvalue = 1;
    run(300ms);
    // This check and the next one pin down the timing; without them the test could pass with
    // nothing half done.
    ASSERT_LT(piece({8, 1}).view->alpha, 1) << "what the dynamite left is fading in";
    makeMove();
    settle();
    ASSERT_EQ(seen("ing"), 1) << "the carrot is still in the air";
    drag({6, 1}, towards::right);
    run(2s);
    expectTidyBoard();
}

TEST_F(SwipeTest, ADepartingCarrotTakesNoTouch) {
    play("* a a b a< . .");
    mixer.played.clear();
    const Vec2 carrot = onBoard("ing").at(0)->contentPosition();
    // Thirty points is well over the ten a swipe needs, so only the carrot's refusal keeps the
    // board still.
    swipe(carrot, carrot + Vec2{30, 0});
    EXPECT_EQ(heard("swap"), 0);
}

}  // namespace
}  // namespace pookle
