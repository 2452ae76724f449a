// Special pieces that fire in a run, and the seven combinations.
#include "support/playtest.h"

namespace pookle {
namespace {

using BlastsTest = PlayTest;

// Each case has a name, a board, the pieces that go and the score. In a board = and | mark pieces
// that clear a row or a column, + a wrapped one, and < or > the piece to move and its direction.
// An x stands where a piece was before the move, so in the first case the moved a is marked one
// column right of the run it completes. A cleared piece gives 50 and a fired special piece 1000: 7
// * 50 + 1000.
TEST_F(BlastsTest, ASpecialPieceInARunFires) {
    expectMoves(*this, {
                           {"row",
                            R"(. . .  .  .
                               . . a= .  .
                               . . .  a< .
                               . . a  .  .)",
                            R"(. . . . .
                               x x x x x
                               . . . x .
                               . . x . .)",
                            7 * 50 + 1000},
                           {"column",
                            R"(. .  .
                               . a| .
                               . .  a<
                               . a  .)",
                            R"(. x .
                               . x .
                               . . x
                               . x .)",
                            4 * 50 + 1000},
                           {"a wrapped piece blasts, falls and blasts again",
                            R"(. . .  .  .
                               . . .  .  .
                               . . a+ .  .
                               . . .  a< .
                               . . a  .  .)",
                            R"(. x x x .
                               . x x x .
                               . x x x .
                               . x x x .
                               . x x x .)",
                            (9 + 6) * 50 + 1000},
                           {"one sets off the next, also backwards",
                            R"(.| . a= .
                               .  . .  a<
                               .  . a  .
                               .= . .  .)",
                            R"(x x x x
                               x . . x
                               x . x .
                               x x x x)",
                            12 * 50 + 3000},
                           {"a line passes over what it cannot take",
                            R"(z  * .H - a= O  .
                               .Q . .  . .  a< .K
                               .  . .  . a  .  .)",
                            R"(. . . - x . x
                               . . . . . x .
                               . . . . x . .)",
                            4 * 50 + 1000},
                       });
}

// The line is drawn on the top level, so it covers the row's pieces while it fades.
TEST_F(BlastsTest, ARowLineCoversItsRowAndReachesHalfAPieceBeyondItsEnds) {
    start("a= a b a< .");
    makeMove();
    // Stops just as the swap ends and the run fires, while the line and the pieces under it are
    // still there.
    run(swapTime);
    const auto shown = visible();
    const auto line = std::ranges::find_if(
        shown, [](const Handle<Node>& node) { return node->kind() == Node::Kind::lines; });
    // The line is read through this iterator further down, so the test must end here if there is
    // none.
    ASSERT_NE(line, shown.end());
    for (const PiecePtr& piece : field().board.pieces()) {
        // Earlier in the list means drawn beneath. A piece that is not visible gives the end of
        // the list, which is not before the line, and so fails as well.
        EXPECT_LT(std::ranges::find(shown, Handle<Node>(piece->view)), line) << piece->index;
    }
    const Handle<Group>& pieces = field().layers.piecelayer;
    EXPECT_EQ(pieces->parent()->children().back().get(), pieces.get()) << "brought forward";

    const auto stroke = line->as<Lines>()->segments.at(0);
    const float half = field().boardconfig.piece.height / 2;
    // Columns count from 1, so 1 and 5 are the two ends of the row.
    const auto tileAt = [this](int column) {
        return field().board[cell({column, 1})].tile.base->contentPosition();
    };
    // The line reaches half a piece beyond the middle of the end tiles, and as a whole lies 2 off
    // in both directions: -half - 2 at the start, half - 2 at the end.
    EXPECT_EQ(stroke.from, tileAt(1) + Vec2({-half - 2, -2}));
    EXPECT_EQ(stroke.to, tileAt(5) + Vec2({half - 2, -2}));
    EXPECT_EQ(stroke.width, field().boardconfig.tile.height + 2);
    EXPECT_EQ(stroke.color, (Color{0, 0.6F, 0, 0.8F}));
}

// Boards are written as in the test above, with z for a colour bomb. Two striped pieces clear a
// row of 4 and a column of 3 that share a cell, so 6 * 50, and 1000 for each of the two. Striped
// with wrapped clears three rows and three columns, 15 + 15 - 9 = 21 cells of a board of 25; in
// the corner the board's edge leaves 8 of 9. Two wrapped pieces count 1000 only once.
TEST_F(BlastsTest, EachPairOfSpecialPiecesHasItsCombination) {
    expectMoves(*this, {
                           {"two striped: the destination's row and column",
                            R"(. .   .  .
                               . a=> b= .
                               . .   .  .)",
                            R"(. . x .
                               x x x x
                               . . x .)",
                            6 * 50 + 2000},
                           {"striped and wrapped: three rows and three columns",
                            R"(. .   .  . .
                               . .   .  . .
                               . a=> b+ . .
                               . .   .  . .
                               . .   .  . .)",
                            R"(. x x x .
                               x x x x x
                               x x x x x
                               x x x x x
                               . x x x .)",
                            21 * 50 + 2000},
                           {"the same in a corner",
                            R"(.  .   .
                               .  .   .
                               a| b+< .)",
                            R"(x x .
                               x x x
                               x x x)",
                            8 * 50 + 2000},
                           {"two wrapped: three cells around the origin, but no colour bomb",
                            R"(.   .  . . .
                               .   .  . . .
                               .   .  . z .
                               .   .  . . .
                               a+> b+ . . .)",
                            R"(. . . . .
                               x x x x .
                               x x x . .
                               x x x x .
                               x x x x .)",
                            15 * 50 + 1000},
                           {"two bombs: everything, and no other special piece fires",
                            R"(.  a= .
                               z> z  b+)",
                            R"(x x x
                               x x x)",
                            6 * 50 + 2000},
                           {"bomb and striped: a line through each of the colour, once",
                            R"(a  .  a .
                               .  .  . .
                               .  a  . .
                               z> a= . .)",
                            R"(x x x x
                               . . . .
                               x x x x
                               x x x x)",
                            12 * 50 + 4000},
                           {"bomb and wrapped: each of the colour blasts twice",
                            R"(.  .  . . a
                               .  .  . . .
                               .  .  . . .
                               .  .  . . .
                               z> a+ . . .)",
                            R"(. . . x x
                               . x . x x
                               x x . x x
                               x x . . .
                               x x . . .)",
                            (6 + 10) * 50 + 3000},
                           {"bomb and plain: the colour, whose special pieces fire",
                            R"(a .  a|
                               . .  .
                               z a< .)",
                            R"(x . x
                               . . x
                               x x x)",
                            6 * 50 + 2000},
                       });
}

TEST_F(BlastsTest, ACombinationPlaysItsShowBeforeItScoresAndCostsOneMove) {
    // Set once for all pairs: the 19 expected after each of them shows that every start begins
    // again with 20.
    record.movesleft = 20;
    // The time is how long the combination shows itself after the swap. Striped pairs score at
    // once, two wrapped pieces wait half a second, and pairs with a bomb more than a second.
    for (const auto& [pair, show] : {std::pair<Sketch, Duration>{"a=> b|", 0ms},
                                     {"a+> b|", 0ms},
                                     {"a+> b+", 500ms},
                                     {"z> z", 1200ms},
                                     {"z> a=", 1100ms},
                                     {"a+> z", 1100ms},
                                     {"z> a", 1100ms}}) {
        SCOPED_TRACE(pair);
        start(pair);
        makeMove();
        // One millisecond before the end nothing may have scored, and with the next one it must,
        // which pins the length of the show from both sides.
        run(swapTime + show - 1ms);
        EXPECT_EQ(score(), 0);
        run(1ms);
        EXPECT_GT(score(), 0);
        settle();
        EXPECT_EQ(box("Moves Left"), "19");
        // Only the pairs with a bomb last longer than a second, so the length tells them apart
        // here.
        EXPECT_EQ(heard("vacuum"), show > 1s ? 1 : 0);
    }
}

TEST_F(BlastsTest, OtherPairsAreSwappedBack) {
    for (const Sketch pair : {"a=> b", "a+> b", "z> *", "z> aM", "z> O .Q"}) {
        play(pair);
        EXPECT_EQ(score(), 0) << pair;
        // Once there and once back. The count starts anew with each play, or the second pair would
        // find 4.
        EXPECT_EQ(heard("swap"), 2) << pair;
    }
}

TEST_F(BlastsTest, AColourBombGreysItsPreyAndTakesTwoLayersFromUnderIt) {
    start("z> a . a3");
    makeMove();
    run(swapTime);
    // Has to be looked at before the board settles, while the prey is still there and waiting to
    // be cleared.
    for (const auto& prey : onBoard("candya")) EXPECT_EQ(prey->tint, Color::grey(0.4F));
    settle();
    EXPECT_EQ(box("Dark Pulp"), "2 / 3");
    // The bomb and two pieces at 50, 1000 for the bomb, and 500 for each of the two layers taken
    // from under the last piece.
    EXPECT_EQ(score(), 3 * 50 + 1000 + 2 * 500);
}

// The pair stands in the upper line and clears itself. The pieces in the lower line are hit but
// stay, and must still be found in their own cells. That line is row 1, so rows count from the
// bottom.
TEST_F(BlastsTest, WhatSurvivesACombinationKeepsItsCellColourPlaceAndSize) {
    for (const char* pair : {"a+> b+", "z> z"}) {
        SCOPED_TRACE(pair);
        // The formatted text is a temporary that lives until play returns, so the pointer must not
        // be kept beyond that.
        play(fmt::format("{} . .\n cI dN eY W", pair).c_str());
        EXPECT_EQ(piece({1, 1}).ctypeid, 'c');
        EXPECT_EQ(piece({2, 1}).ctypeid, 'd');
        EXPECT_EQ(piece({3, 1}).iscrawler, 2);
        EXPECT_EQ(piece({4, 1}).isworm, 3);
        EXPECT_EQ(box("Net"), "1 / 1 met");
        expectTidyBoard();
    }
}

// The gaps in the sketch keep the obstacles apart from the pair, so no cleared cell lies next to
// them and only the combination itself can reach them.
TEST_F(BlastsTest, AnObstacleThatNoClearedCellTouchesTakesItsOrdinaryHit) {
    play("z> z - C - F - W");
    EXPECT_EQ(box("Dark Pulp"), "1 / 4");
    EXPECT_EQ(heard("rose"), 1);
    EXPECT_EQ(seen("worm3"), 1);
    expectTidyBoard();

    play("a+> b+ - cI");
    EXPECT_EQ(box("Frozen"), "0 met");
    // The pair is gone, but the frozen piece lost only its ice and stays.
    EXPECT_EQ(gone(), "x x - .");
}

// Looks at the board at the moment the line fires. Normally the pieces are all still there,
// fading; on the limited device four have already gone, and just the striped piece that fired is
// left.
TEST_F(BlastsTest, OnTheLimitedDeviceBlastedPiecesVanishAtOnce) {
    for (const bool limited : {false, true}) {
        // Set before start, so that the whole move runs on the chosen device.
        appconfig.device = limited ? limitedModel : "phone";
        start("a= a b a< .");
        makeMove();
        run(swapTime);
        EXPECT_EQ(gone(), limited ? ". x x x x" : ". . . . .");
    }
}

}  // namespace
}  // namespace pookle
