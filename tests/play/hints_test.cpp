// The search for a move after a pause: the hint that it shows, or the reshuffle.
#include "play/rules/scan.h"
#include "support/playtest.h"

namespace pookle {
namespace {

class HintsTest : public PlayTest {
protected:
    // From the end of `start`; the wait began when the board dropped in.
    static constexpr Duration untilSearch = 4100ms;

    HintsTest() { appconfig.hintdelay = 5s; }

    // The board with an `x` for each piece that is larger than at rest.
    [[nodiscard]] Sketch pulsing() const {
        Sketch marks = gone();
        for (const PiecePtr& piece : field().board.pieces()) {
            marks[piece->index] = piece->view->xScale > 1 ? "x" : ".";
        }
        return marks;
    }
};

TEST_F(HintsTest, PulsesTheFirstMoveThatTheSwapAccepts) {
    levelmode = expert;
    record.pest.hits = record.crawler.hits = 1;
    for (const auto& [board, hint] : std::initializer_list<std::pair<Sketch, Sketch>>{
             {"b b . b a a . a", "x x . x . . . ."},
             {"a . a a\n . a . .", "x . x x\n . . . ."},  // To the right comes first.
             {". a= b+ .", ". x x ."},
             {"* z b .", ". x x ."},
             // No run, and no combination either, though both pieces are special.
             {"cX dY a a . a", ". . x x . x"},
             {"bN . b b a a . a", ". . . . x x . x"},
             {"b . bI b a a . a", ". . . . x x . x"},
         }) {
        start(board);
        run(untilSearch + 100ms);
        EXPECT_EQ(pulsing(), hint) << board;
    }
}

TEST_F(HintsTest, ComesAfterFiveSecondsAndEndsWithTheNextSwipe) {
    start("a a . a .< .");
    run(untilSearch);
    EXPECT_EQ(pulsing(), ". . . . . .");
    run(400ms);
    EXPECT_NEAR(piece({4, 1}).view->xScale, 1.48F, 0.001F);

    makeMove();
    EXPECT_EQ(pulsing(), ". . . . . .");
    run(2 * swapTime + 4900ms);
    EXPECT_EQ(pulsing(), ". . . . . .");
    run(200ms);
    EXPECT_EQ(pulsing(), "x x . x . .");
}

TEST_F(HintsTest, SwitchedOffItShowsNothingButStillReshuffles) {
    appconfig.hintstate = appconfig.bannerstate = false;
    start("a a . a");
    run(untilSearch + 100ms);
    EXPECT_EQ(pulsing(), ". . . .");
    EXPECT_EQ(status(), Status::playing);

    start("z * . . . .");
    run(untilSearch);
    EXPECT_EQ(status(), Status::reshuffling);
    EXPECT_EQ(heard("bonus"), 1);
    EXPECT_TRUE(shows("Reshuffling"));
}

TEST_F(HintsTest, AReshuffleRenewsOnlyPlainPiecesAndTakesASecond) {
    start(R"(.D .N .M .K .H .= *
             .P .B .I .Y C  -  .Q
             .  .  .  .  .  .  .
             .  .  .  .  .  .  .)");
    run(untilSearch);
    const int fuse = piece({1, 4}).bombvalue;
    run(999ms);
    EXPECT_EQ(piece({1, 4}).bombvalue, fuse);
    drag({1, 1}, towards::up);
    EXPECT_EQ(heard("swap"), 0);
    EXPECT_EQ(status(), Status::reshuffling);

    run(1ms);
    EXPECT_EQ(status(), Status::playing);
    EXPECT_EQ(gone(), R"(. . . . . . .
                         . . . . . - .
                         x x x x x x x
                         x x x x x x x)");
    EXPECT_EQ(scan(field().board.grid(), false).lines, 0);
    expectTidyBoard();
    run(2s);
    EXPECT_LT(piece({1, 4}).bombvalue, fuse);
}

// No deal gives this one a move, but the dynamite may yet change it.
TEST_F(HintsTest, ABoardThatStaysStuckIsReshuffledAgainAndAgain) {
    start("* C * .D");
    run(untilSearch + 10s + 100ms);
    EXPECT_EQ(heard("bonus"), 3);
    EXPECT_EQ(status(), Status::playing);
}

TEST_F(HintsTest, ABoardThatNoReshuffleCanHelpIsLostInstead) {
    // A reshuffle deals no piece the colour that the ice hides beside it.
    for (const Sketch& board :
         std::initializer_list<Sketch>{"* C *", ". . . C", "aI aI b c d aP"}) {
        SCOPED_TRACE(board);
        start(board);
        run(untilSearch);
        EXPECT_EQ(status(), Status::gameover);
        EXPECT_TRUE(shows("You ran out of swaps."));
        EXPECT_EQ(heard("bonus"), 0);
    }
}

// The two beside the middle piece must be dealt the pookle pieces' colour, and the middle piece
// another: a move that no deal of those two alone gives.
TEST_F(HintsTest, ABoardThatOnlyADealOfItsOtherPiecesCanMendIsReshuffled) {
    start("aP b a b aP");
    run(untilSearch);
    EXPECT_EQ(status(), Status::reshuffling);
    EXPECT_EQ(heard("bonus"), 1);
}

// No reshuffle would deal the `a` beside the ice, but it can be moved onto the `b`.
TEST_F(HintsTest, ABoardWithAMoveIsNeverStuck) {
    start("aI aI a b> aP aP");
    makeMove();
    settle();
    EXPECT_EQ(status(), Status::playing);
    run(5s + 100ms);
    EXPECT_EQ(pulsing(), ". . x . x x");
}

// The clock ends it in time, and the reshuffles go on until then.
TEST_F(HintsTest, ABoardThatNoReshuffleCanHelpRunsOutOfTimeWhereAClockRuns) {
    record.expires = 20;
    start("* C * a b>");
    makeMove();
    settle();
    EXPECT_EQ(status(), Status::playing) << "the swap and its way back";
    run(5s + 100ms);
    EXPECT_EQ(heard("bonus"), 1);
    run(6s);
    EXPECT_EQ(status(), Status::playing);
    EXPECT_EQ(heard("bonus"), 2);
    ASSERT_TRUE(runUntil([this] { return status() == Status::gameover; }, 10s));
    EXPECT_TRUE(shows("You ran out of time."));
    EXPECT_FALSE(shows("You ran out of swaps."));
}

// Once it has nothing left to freeze, in a mode where it freezes nothing, or kept from every piece,
// an ice crawler can no more change the board than the player can.
TEST_F(HintsTest, AnIceCrawlerWithNothingToFreezeKeepsNoStuckBoardGoing) {
    struct Case {
        int mode;
        Sketch board;
        Cells exclude;
    };
    record.crawler.countdown = 2;
    for (const auto& [mode, board, exclude] : std::initializer_list<Case>{
             {1, "aY . .", {}},
             {expert, "aY . . .", {}},
             {3, "aY . .", {2, 3}},
         }) {
        SCOPED_TRACE(board);
        levelmode = mode;
        record.crawler.exclude = exclude;
        start(board);
        ASSERT_TRUE(runUntil([this] { return status() == Status::gameover; }, 10s));
        EXPECT_TRUE(shows("You ran out of swaps."));
        EXPECT_EQ(heard("bonus"), 0);
    }
}

// The other side: while the crawler has cells left to freeze, a board that has no move and that no
// deal mends may still change, and it is reshuffled until the crawler has frozen all it can.
TEST_F(HintsTest, AnIceCrawlerThatCanStillFreezeKeepsAStuckBoardGoing) {
    levelmode = 2;                 // A cell at a time.
    record.crawler.countdown = 8;  // Longer than the wait for a hint.
    const auto frozen = [this] {
        return std::ranges::count_if(field().board.pieces(),
                                     [](const PiecePtr& piece) { return piece->isfrozen; });
    };
    start("aY . .");
    run(untilSearch);
    EXPECT_EQ(status(), Status::reshuffling);
    EXPECT_EQ(frozen(), 0);

    ASSERT_TRUE(runUntil([this] { return status() == Status::gameover; }, 40s));
    EXPECT_TRUE(shows("You ran out of swaps."));
    EXPECT_EQ(frozen(), 2);
    EXPECT_EQ(heard("freeze"), 2);
    EXPECT_EQ(heard("bonus"), 2) << "a reshuffle before each freeze";
}

TEST_F(HintsTest, TheSearchWaitsForAMovingBoard) {
    appconfig.hintdelay = 1s;  // The butterfly takes longer to land.
    play("aB a b a<");
    EXPECT_EQ(heard("bonus"), 0);
    run(1s);
    EXPECT_EQ(heard("bonus"), 1);
}

TEST_F(HintsTest, TheOptionsPanelHoldsTheSearchBackUntilItCloses) {
    start(". . . .");
    pressBack();
    run(12s);
    EXPECT_EQ(status(), Status::options);
    EXPECT_EQ(heard("bonus"), 0);

    closeOptions();
    run(5s);
    EXPECT_EQ(heard("bonus"), 1);
}

TEST_F(HintsTest, ACrawlerThatFreezesNothingDoesNotKeepTheSearchFromRunning) {
    levelmode = 1;
    record.crawler.countdown = 2;
    start("aY . . . .");
    run(untilSearch);
    EXPECT_EQ(heard("bonus"), 1);
    EXPECT_EQ(box("Frozen"), "1");
}

}  // namespace
}  // namespace pookle
