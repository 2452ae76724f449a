// Runs of three and more, the special pieces that they leave, and what they score.
#include "play/rules/scan.h"
#include "support/playtest.h"

namespace pookle {
namespace {

TEST(ScanlineTest, MarksRunsAndPlacesOneSpecialPieceAtMost) {
    constexpr int none = anyPosition;
    struct Case {
        const char* line;
        int moved, special;
        const char* marked;
    };
    for (const auto& [line, moved, special, marked] : std::initializer_list<Case>{
             {"caaad", none, none, "cxxxd"},
             {"aa~aa-aa*a", none, none, "aa~aa-aa*a"},
             {"zzz~~~---***", none, none, "zzz~~~---***"},
             // After a swap: on the moved position or nowhere.
             {"aaaac", 3, none, "xx1xc"},
             {"aaaaa", 3, none, "xxwxx"},
             {"aaaac", 5, none, "xxxxc"},
             {"aaaac", 0, none, "xxxxc"},
             {"aaaac", 3, 3, "xxxxc"},
             // In a cascade: on the first mark, whichever run that belongs to.
             {"caaaa", none, none, "c1xxx"},
             {"aaaacaaaa", none, none, "1xxxcxxxx"},
             {"aaacbbbb", none, none, "1xxcxxxx"},
             {"bbbcaaaa", none, none, "xxxc1xxx"},
             // Long runs are taken five at a time.
             {"aaaaaa", none, none, "wxxxxa"},
             {"aaaaaaa", none, none, "wxxxxaa"},
             {"aaaaaaaa", none, none, "wxxxxxxx"},
             // Two runs side by side count as one, if a later colour is still to be tested.
             {"aaabbb", none, none, "wxxxxx"},
             {"aaafff", none, none, "xxxxxx"},
         }) {
        EXPECT_EQ(scanline(line, moved, special), marked) << line << " moved at " << moved;
    }
}

using MatchingTest = PlayTest;

TEST_F(MatchingTest, ARunLeavesTheSpecialPieceOfItsShapeOnTheMovedCell) {
    struct Case {
        Sketch board;
        const char* picture;
        int column, score;
    };
    for (const auto& [board, picture, column, score] : std::initializer_list<Case>{
             {R"(. . av .
                 a a .  a)",
              "candya1", 3, 1150},
             {R"(. . av . .
                 a a .  a a)",
              "candyz", 3, 1200},
             {R"(. .  a . .
                 . .  a . .
                 . a> . a a)",
              "candya2", 3, 1200},
             // Crossing beats a run of four, and a run of five beats crossing.
             {R"(.  a . . .
                 .  a . . .
                 a> . a a a)",
              "candya2", 2, 1250},
             {R"(. . a  . .
                 . . a  . .
                 a a .  a a
                 . . a^ . .)",
              "candyz", 3, 1300},
         }) {
        SCOPED_TRACE(board);
        play(board);
        EXPECT_EQ(this->score(), score);
        ASSERT_EQ(seen(picture), 1);
        const auto made = onBoard(picture).front();
        EXPECT_EQ(made->contentPosition().x, centreOf({column, 1}).x);
        EXPECT_EQ(heard("newpowerup"), 1);
        EXPECT_EQ(heard("shakepill"), std::string_view(picture) == "candya1" ? 1 : 0);
        expectTidyBoard();
    }
}

// The moved position is that of the last moved cell read so far, so a line without one takes the
// position over from the lines before it, and the rows take it from the columns.
TEST_F(MatchingTest, ALineThatTheSwapMissedPlacesItsSpecialPieceAtTheLastMovedPosition) {
    struct Case {
        const char* name;
        Sketch board;
        int column;
    };
    for (const auto& [name, board, column] : std::initializer_list<Case>{
             {"from column to column",
              R"(. . . .  b
                 . . . .  b
                 a a . a< b
                 . . . .  b)",
              5},
             {"from the columns into the rows",
              R"(. . . . .
                 . . . . av
                 . . a a .
                 b b b b .)",
              3},
         }) {
        SCOPED_TRACE(name);
        play(board);
        EXPECT_EQ(score(), 3 * 50 + 3 * 50 + 1000);
        ASSERT_EQ(seen("candyb1"), 1);
        EXPECT_EQ(onBoard("candyb1").front()->contentPosition().x, centreOf({column, 1}).x);
    }
}

TEST_F(MatchingTest, RunsThatLeaveNoSpecialPiece) {
    expectMoves(*this,
                {
                    {"three", "a a b a<", "x x . x", 150},
                    {"four through the left cell of the pair only", "a a a b a<", "x x x . x", 200},
                    {"a special piece swiped into four fires instead",
                     R"(a .   .
                        . a=< .
                        a .   .
                        a .   .)",
                     R"(x . .
                        x x x
                        x . .
                        x . .)",
                     1300},
                });
}

TEST_F(MatchingTest, AStripedPieceLiesAlongTheSwipeThatMadeIt) {
    const auto angle = [this] { return static_cast<int>(piece({2, 1}).view->rotation) % 180; };
    play("a> b a a a");
    EXPECT_EQ(angle(), 90);
    playOn("a . b a< .");
    EXPECT_EQ(score(), 1150 + 1250) << "it clears the whole row";

    play(R"(. av . .
            a .  a a)");
    EXPECT_EQ(angle(), 0);
}

TEST_F(MatchingTest, TheCellsOfAFailedSwapStillCountAsMovedInTheNextScan) {
    const Sketch board = R"(. .
                            a .
                            . a<
                            a .
                            a .)";
    play(board);
    EXPECT_EQ(score(), 1150);

    start(board);
    drag({1, 5}, towards::right);
    settle();
    makeMove();
    settle();
    EXPECT_EQ(score(), 200);
}

TEST_F(MatchingTest, AWrappedPieceGivesWayToANewSpecialPieceWithoutFiring) {
    struct Case {
        const char* name;
        Sketch board;
        const char* made;
        int points;
    };
    for (const auto& [name, board, made, points] : std::initializer_list<Case>{
             {"striped", ". a+> . a a a .=", "candya1", 3 * 50 + 1000},
             {"colour bomb", ". a+> . a a a a .=", "candyz", 4 * 50 + 1000},
             {"wrapped",
              R"(. .   a . .
                 . .   a . .
                 . a+> . a a)",
              "candya2", 4 * 50 + 1000},
         }) {
        SCOPED_TRACE(name);
        play(board);
        EXPECT_EQ(score(), points);
        EXPECT_EQ(seen(made), 1);
        EXPECT_EQ(heard("wrapper"), 0);
        expectTidyBoard();
    }
}

// Every piece of such a block lies in a row run and a column run, so each scan would make it anew.
// The swipe's own step makes its wrapped pieces; once they stand whole, they fire.
TEST_F(MatchingTest, ABlockOfOneColourComesToRest) {
    for (const auto& [board, made] : std::initializer_list<std::pair<Sketch, int>>{
             {R"(a a a .
                 a a a .
                 a a b a<)",
              9},
             {R"(a a a a .
                 a a a a .
                 a a a b a<)",
              12},
             {R"(a+ a+ a+ .
                 a+ a+ a+ .
                 a+ a+ b  a+<)",
              9},
             {R"(a+ a+ a+ .
                 a+ a+ a+ .
                 a+ a+ a+ .
                 a+ a+ b  a+<)",
              12},
             {R"(a+ a  a+ .
                 a  a+ a  .
                 a+ a  b  a+<)",
              9},
             // Each step takes a layer of dark pulp, and so changes the board.
             {R"(a2 a2 a2 .
                 a2 a2 a2 .
                 a2 a2 b  a<)",
              18},
         }) {
        SCOPED_TRACE(board);
        play(board);
        EXPECT_EQ(heard("newpowerup"), made);
        EXPECT_GT(heard("wrapper"), 0);
        expectTidyBoard();
    }
}

// Only the scan of a cascade whose step would leave the board just as it was fires such a block.
TEST_F(MatchingTest, AStillBlockFiresOnlyWhereItsStepWouldChangeNothing) {
    struct Case {
        const char* name;
        Sketch board;
        bool fires;
    };
    for (const auto& [name, board, fires] : std::initializer_list<Case>{
             {"bare", "a+ a+ a+ .\n a+ a+  a+ .\n a+ a+ a+ .", true},
             {"a plain piece", "a+ a+ a+ .\n a+ a   a+ .\n a+ a+ a+ .", false},
             {"a net", "a+ a+ a+ .\n a+ a+N a+ .\n a+ a+ a+ .", false},
             {"dark pulp", "a+ a+ a+ .\n a+ a+1 a+ .\n a+ a+ a+ .", false},
             {"a carrot to collect", "a+ a+ a+ .\n a+ a+  a+ .\n a+ a+ a+ *", false},
             {"a second blast due", "a+ a+ a+ .\n a+ a+  a+ .\n a+ a+ a+ b", false},
         }) {
        SCOPED_TRACE(name);
        start(board);
        if (board[cell({4, 1})] == "b") piece({4, 1}).special = Special::waiting;
        const Grid grid = field().board.grid();
        const Cell corner = cell({1, 1});
        EXPECT_EQ(scan(grid, false).marks[corner], fires ? Mark::remove : Mark::wrapped);
        EXPECT_EQ(scan(grid, true).marks[corner], Mark::wrapped) << "after a swap";
    }
}

TEST_F(MatchingTest, AStepSoundsThreeMatchesAtMostAndEachStepOfAChainIsHigher) {
    play(R"(b .  .
            . a< .
            a .  .
            a b  b)");
    EXPECT_EQ(score(), 300);
    EXPECT_EQ(heard("match"), 3);
    EXPECT_EQ(heard("match2"), 3);

    play("a1 a1 a1 b1 a<");
    EXPECT_EQ(heard("match"), 3);
    EXPECT_EQ(heard("jelly"), 3);
}

TEST_F(MatchingTest, ALongChainIsPraisedUnlessTheBannersAreOff) {
    const auto praise = [this](const Sketch& board) {
        play(board);
        const int one = heard("eggcelent") + heard("eggceptional") + heard("eggciting") +
                        heard("eggstraordinary");
        return std::pair(one, heard("hophop") + heard("pookleknows") + heard("hipity"));
    };
    // The line and each piece that fires count one.
    EXPECT_EQ(praise("a a| b a<"), std::pair(0, 0));
    EXPECT_EQ(praise("a| a| b a<"), std::pair(1, 0));
    EXPECT_EQ(praise("a| a= b a< .|"), std::pair(1, 0));
    EXPECT_EQ(praise("a| a= b a< .| .|"), std::pair(0, 1));
    appconfig.bannerstate = false;
    EXPECT_EQ(praise("a| a= b a< .| .|"), std::pair(0, 0));
}

}  // namespace
}  // namespace pookle
