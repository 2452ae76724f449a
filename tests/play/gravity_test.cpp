// Falling pieces, the refill, and the scan that follows them.
#include "support/playtest.h"

namespace pookle {
namespace {

using GravityTest = PlayTest;

// The run opens row 1 in columns 1 to 3. In column 1 the netted piece falls from row 4 past a hole
// to row 2, and the chick follows into row 4. In column 3 the top piece passes three holes down to
// row 1.
TEST_F(GravityTest, EverythingFallsAndPassesHoles) {
    play(R"(W  * . .
            bN C - .
            -  - - .
            .  . - .
            a  a b a<)");
    EXPECT_TRUE(piece({1, 2}).islock);
    EXPECT_EQ(piece({1, 4}).isworm, 4);
    EXPECT_TRUE(piece({2, 2}).istwirl);
    EXPECT_TRUE(piece({2, 4}).iscarrot());
    EXPECT_EQ(piece({3, 1}).wastypeid, 'd');
    EXPECT_EQ(heard("drop"), 1);
    expectTidyBoard();
}

TEST_F(GravityTest, NewPiecesEnterFromAboveWithinATickOfTheLastRemoval) {
    start("a a b a<");
    makeMove();
    run(swapTime + 199ms);
    EXPECT_EQ(gone(), ". . . .");
    run(1ms);
    // The marks go by starting cells: the a dragged from cell 4 is gone, and the b of cell 3 has
    // only moved.
    EXPECT_EQ(gone(), "x x . x");

    ASSERT_TRUE(runUntil([this] { return field().board.full(); }, 200ms));
    EXPECT_LT(piece({1, 1}).view->contentPosition().y, centreOf({1, 1}).y - 350);
    EXPECT_FALSE(runUntil([this] { return field().atRest(); }, 230ms));
    EXPECT_TRUE(runUntil([this] { return field().atRest(); }, 120ms));
}

TEST_F(GravityTest, TheNextScanWaitsForPiecesThatMerelyFall) {
    // Each fall takes its own random time, so the order of the landings differs from try to try.
    for (int attempt = 0; attempt < 12; ++attempt) {
        start(R"(b .  .
                 . a< .
                 a .  .
                 a b  b)");
        makeMove();
        // The swap completes a column of a, and the b above it falls to row 1 and joins the other
        // two. The score passes 150 with that second run, and by then each view must have reached
        // its cell.
        ASSERT_TRUE(runUntil([this] { return score() > 150; }, 2s));
        for (const PiecePtr& piece : field().board.pieces()) {
            EXPECT_EQ(piece->view->position(), field().board[piece->index].position);
        }
        settle();
        EXPECT_EQ(score(), 300);
    }
}

TEST_F(GravityTest, ACellKeepsNothingOfThePieceThatLeftIt) {
    play(R"(W bI . .
            . .  . .
            a a  b a<)");
    // Leaves only the second move's sounds to count. Its run in row 3 covers the cells that the
    // chick and the ice fell from, so anything left there would be heard as a second hit.
    mixer.played.clear();
    playOn(R"(a a b a<
              . . . .
              . . . .)");
    EXPECT_EQ(heard("winding"), 1) << "one chick, and no phantom on its old cell";
    EXPECT_EQ(heard("crushice"), 1);

    play(R"(. aPv . .
            a .   a a)");
    EXPECT_EQ(box("Pookle"), "1 / 1 met");
    playOn(R"(. . . .
              a . b a<)");
    EXPECT_EQ(box("Pookle"), "1 / 1 met");
    EXPECT_EQ(seen("candya1"), 0);
}

TEST_F(GravityTest, AFullBoardLiesOnTheScreenAndStaysPutDuringARefill) {
    std::string rows;
    for (int row = 0; row < 10; ++row) rows += ". . . . . . . . .\n";
    start((rows + "a a b a< . . . . .").c_str());
    const Vec2 corner = piece({9, 11}).view->contentPosition();
    EXPECT_GE(centreOf({1, 1}).x - 16, 0);
    EXPECT_LE(centreOf({1, 1}).y + 16, contentSize.height);
    EXPECT_LE(corner.x + 16, contentSize.width);

    makeMove();
    // Gives the corner piece a whole second in which to move. If it does, the wait ends at once
    // and the next check catches it out of place.
    runUntil([&] { return piece({9, 11}).view->contentPosition() != corner; }, 1s);
    EXPECT_EQ(piece({9, 11}).view->contentPosition(), corner);
    EXPECT_EQ(heard("drop"), 1);
}

}  // namespace
}  // namespace pookle
