// The hazards that count down: dynamite, the pest and the ice crawler.
#include "support/playtest.h"

namespace pookle {
namespace {

using DynamiteTest = PlayTest;

TEST_F(DynamiteTest, ItsFuseComesFromTheModeOrFromTheTimeThatIsLeft) {
    struct Case {
        int seconds, shortest, longest;
    };
    // With 180 seconds or more the fuse lies between 100 and 180. Below that it is half the time,
    // rounded up, so 179 gives 90 and 6 gives 3; for 4 seconds it is 5 and not 2.
    for (const auto& [seconds, shortest, longest] : std::initializer_list<Case>{
             {noLimit, 100, 180}, {180, 100, 180}, {179, 90, 90}, {6, 3, 3}, {4, 5, 5}}) {
        record.expires = seconds;
        enter(".D .D .D .D .D .D");
        for (const PiecePtr& stick : field().board.pieces()) {
            EXPECT_THAT(stick->bombvalue,
                        testing::AllOf(testing::Ge(shortest), testing::Le(longest)));
        }
    }
}

TEST_F(DynamiteTest, ItBeatsFromTenAndThenLeavesAFlower) {
    // Half of 24 gives a fuse of 12, which shows 11 after its first tick. The ten beats belong to
    // the counts from 10 to 1.
    record.expires = 24;
    start("aD .");
    run(100ms);
    EXPECT_TRUE(findText("11"));
    EXPECT_EQ(heard("heartbeat"), 0);
    run(10s);
    EXPECT_TRUE(findText("1"));
    EXPECT_EQ(heard("heartbeat"), 10);
    run(1s);
    EXPECT_TRUE(piece({1, 1}).isicing);
    EXPECT_EQ(heard("wrapper"), 1);
    EXPECT_EQ(score(), 0);
    run(1s);
    expectTidyBoard();
}

TEST_F(DynamiteTest, WhatItLeavesAddsToTheLevelsGoals) {
    // The bottom row brings one pulp, one net and one chick, so the three boxes exist from the
    // start. Each twirl2 adds four pulp. The first net and chick make 2 already, so a sum above 2
    // shows that the dynamite left something too.
    start(R"(.D .D .D .D .D .D .D .D .D
             .D .D .D .D .D .D .D .D .D
             .1 .N W  -  -  -  -  -  -)");
    for (const PiecePtr& piece : field().board.pieces()) piece->bombvalue = 1;
    ASSERT_TRUE(runUntil([this] { return seen("dynamite2") == 0; }, 30s));
    EXPECT_EQ(box("Dark Pulp"), fmt::format("0 / {}", 1 + 4 * seen("twirl2")));
    EXPECT_EQ(box("Net"), fmt::format("0 / {}", seen("net2")));
    EXPECT_EQ(box("Chick"), fmt::format("0 / {}", seen("worm4")));
    EXPECT_GT(seen("twirl2") + seen("net2") + seen("worm4"), 2);
}

TEST_F(DynamiteTest, AMatchDefusesItAndASwapDelaysIt) {
    start("aD a b a<");
    piece({1, 1}).bombvalue = 1;
    makeMove();  // The last tick comes while the pieces change places.
    run(5s);
    EXPECT_EQ(heard("steam"), 1);
    EXPECT_EQ(heard("wrapper"), 0);
    EXPECT_EQ(score(), 150);
}

class CreaturesTest : public PlayTest {
protected:
    CreaturesTest() { levelmode = expert; }

    // The pest moves 1100 ms after this.
    void startPest(const Sketch& board) {
        record.pest.countdown = 2;
        start(board);
    }
    void awaitMeal() {
        const int before = heard("scrape");
        ASSERT_TRUE(runUntil([&] { return heard("scrape") > before; }, 10s));
        settle();
    }
    [[nodiscard]] bool isHole(Spot spot) const { return field().board[cell(spot)].isBlackhole; }
};

// The creature starts with three hits, and the 2 shows after the first run. The third run makes it
// fire along row 2, where it breaks two nets; the net in row 1 stays.
TEST_F(CreaturesTest, ACreatureLosesAHitToEachRunAndFiresOnItsLast) {
    const Sketch again = "a a b a< . . .\n . . . . . . .";
    for (const char* creature : {"aX", "aY"}) {
        SCOPED_TRACE(creature);
        play(fmt::format("{} a b a< . .N .N\n - - - - - - .N", creature).c_str());
        EXPECT_TRUE(findText("2"));
        EXPECT_EQ(score(), 100 + 150);
        playOn(again);
        EXPECT_EQ(heard("scrapeturn"), 2);

        playOn(again);
        EXPECT_EQ(box("Net"), "2 / 3");
        EXPECT_EQ(score(), 2 * 250 + (4 + 1) * 50 + 2 * 150 + 1000);
        EXPECT_TRUE(piece({1, 2}).isplain()) << "its cell is refilled, and play goes on";
        EXPECT_THAT(box("Frozen"), testing::AnyOf("no such box", "0 met"));
        expectTidyBoard();
    }
}

TEST_F(CreaturesTest, AHitWithTheLastMoveDoesNotEndTheLevelBeforeItsCascade) {
    record.movesleft = 2;  // One, for experts.
    // The move lines up the a pieces in column 3. When they go, the b above drops to row 1 beside
    // the pest and the pookle, and this second run wins the level after the last move is spent.
    play(R"(-  -  b -
            -  -  . a<
            -  -  a -
            bX bP a -)");
    EXPECT_EQ(heard("scrapeturn"), 1);
    EXPECT_EQ(status(), Status::completed);
}

// Cell 5 holds the one plain piece, so the first jump has a single target and the second has none.
TEST_F(CreaturesTest, ThePestEatsItsCellWithThePulpAndJumpsToAPlainPiece) {
    // The striped pair keeps a move on the board.
    startPest(R"(-   -  -  -  .= .=
                 aX2 .N .= .D b  C)");
    run(1099ms);
    EXPECT_FALSE(isHole({1, 1}));
    const auto meal = piece({1, 1}).image;
    run(1ms);
    EXPECT_TRUE(isHole({1, 1}));
    EXPECT_FALSE(meal->isVisible);
    settle();
    EXPECT_EQ(piece({5, 1}).ispest, 3);
    // The pest's cell holds 2 pulp and the C counts 4, which makes 6. The 2 go with the eaten cell
    // and count as collected.
    EXPECT_EQ(box("Dark Pulp"), "2 / 6");
    EXPECT_EQ(heard("pestland"), 1);
    expectTidyBoard();

    run(1900ms);
    EXPECT_FALSE(isHole({5, 1})) << "its countdown starts in full";
    awaitMeal();
    EXPECT_TRUE(isHole({5, 1})) << "with nowhere to go it vanishes";
    EXPECT_EQ(seen("pestframe2"), 0);
    EXPECT_EQ(status(), Status::playing);
}

// It takes the last dark pulp with its cell, and wins the level when it lands.
TEST_F(CreaturesTest, AWinThatThePestMakesIsKeptWhenTheGameClosesDuringItsFlight) {
    startPest("aX1 . . .");
    ASSERT_TRUE(runUntil([this] { return heard("scrape") > 0; }, 5s));
    EXPECT_EQ(status(), Status::playing);
    // The level still counts as being played here, so closing has to complete the win: the score
    // is saved and the next level unlocked.
    game.close();
    EXPECT_TRUE(level->getlevelstatus().won());
    const LevelMenuStats progress = game.gameconfig.getGamelevels();
    EXPECT_EQ(progress.at(levelmode, 1).score, score());
    EXPECT_TRUE(progress.at(levelmode, 2).unlocked);
}

// Three pieces in a row can never be dealt a move: two of a colour beside a third make no run. But
// while the pest lives it may still change the board.
TEST_F(CreaturesTest, ABoardThatThePestLeavesWithoutAPossibleMoveIsLost) {
    for (const Sketch& board : std::initializer_list<Sketch>{"aX", "aX . . . C"}) {
        SCOPED_TRACE(board);
        startPest(board);
        field().levelstatus.parrotcount = 1;  // A goal that the pest cannot eat.
        awaitMeal();
        // On the first board the pest has no piece to jump to and vanishes with its first meal,
        // which loses the level at once. While it lives on, as it can on the second board, the
        // loss has to wait.
        EXPECT_EQ(status() == Status::gameover, seen("pestframe2") == 0);
        ASSERT_TRUE(runUntil([this] { return status() == Status::gameover; }, 30s));
        EXPECT_EQ(seen("pestframe2"), 0);
        EXPECT_TRUE(shows("You ran out of swaps."));
        EXPECT_EQ(heard("gameover"), 1);
    }
    EXPECT_EQ(seen("twirl2"), 1) << "the board is not eaten up";
}

TEST_F(CreaturesTest, ThePestWaitsForABoardAtRestEvenWhenItIsHitMeanwhile) {
    startPest("aX a b a< .N");
    // The move begins 50 ms before the meal is due, so the pest waits until the refill has
    // dropped. The run also hits it, and it takes the 2 hits that are left along to its new cell.
    run(1050ms);
    makeMove();
    ASSERT_TRUE(runUntil([this] { return heard("scrape") > 0; }, 5s));
    EXPECT_EQ(heard("drop"), 1);
    settle();
    EXPECT_TRUE(isHole({1, 1}));
    EXPECT_TRUE(findText("2"));
    expectTidyBoard();
}

TEST_F(CreaturesTest, TheCarrotsWayOutMovesUpWhenThePestEatsIt) {
    // Three pieces are plain. The two in row 1 lie lowest in columns 2 and 3, which leaves the b
    // at the top of column 3.
    startPest(R"(*  .N b
                 .N -  .N
                 aX .  .)");
    awaitMeal();
    EXPECT_EQ(piece({3, 3}).ispest, 3) << "it lands on no way out";

    // Once the bottom cell of column 1 is a hole, the carrot above it lies lowest and leaves with
    // the next run.
    startPest(R"(*  - - - -  -
                 aX b b . b< .N)");
    awaitMeal();
    makeMove();
    settle();
    EXPECT_EQ(box("Carrot"), "1 / 1 met");
}

TEST_F(CreaturesTest, TheCrawlerFreezesAsManyPlainPiecesAsItsModeAllows) {
    record.crawler = {.hits = 3, .countdown = 2, .exclude = {2}};
    for (const int mode : {1, 2, 3, 4, 5}) {
        levelmode = mode;
        start("aY . .N .= . . . . .");
        run(1099ms);
        EXPECT_EQ(seen("icecube2"), 0);
        run(600ms);
        EXPECT_EQ(seen("icecube2"), mode - 1);
        // The box counts the crawler itself along with the pieces that it froze.
        EXPECT_EQ(box("Frozen"), std::to_string(mode));
        EXPECT_EQ(heard("fastfreeze"), mode > 1 ? 1 : 0);
        expectTidyBoard();
    }
    run(10s);
    // Mode 5 freezes four pieces and then the last of the five in cells 5 to 9; with the crawler
    // that makes 6.
    EXPECT_EQ(box("Frozen"), "6") << "never an excluded cell, a net or a special piece";
}

TEST_F(CreaturesTest, AfterALossOnlyDynamiteCountsOn) {
    record.movesleft = 2;
    // Short enough that both creatures would act within the ten seconds if they went on counting.
    record.pest.countdown = record.crawler.countdown = 3;
    play("a a b a< . .X .Y .D");
    ASSERT_EQ(status(), Status::gameover);
    const int fuse = piece({8, 1}).bombvalue;
    run(10s);
    EXPECT_EQ(heard("scrape") + heard("freeze"), 0);
    EXPECT_EQ(piece({8, 1}).bombvalue, fuse - 10);
}

}  // namespace
}  // namespace pookle
