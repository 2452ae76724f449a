// What is collected: carrots, pookles, mystery pieces and eggs, the star, orbs and butterfly skips.
#include "support/playtest.h"

namespace pookle {
namespace {

class GoalsTest : public PlayTest {
protected:
    // The item is set between start and move, because it must be in place when the run opens the
    // mystery piece in cell 1. The last three cells give the level one dark pulp, one net and one
    // chick from the outset, so what the item adds shows in the counts.
    void reveal(MysteryItem item, const Sketch& board = "aM a b a< .1 .N W") {
        start(board);
        piece({1, 1}).theitem = item;
        makeMove();
        settle();
    }
    // 0 when no piece has the flag.
    [[nodiscard]] Cell cellWith(bool Contents::*flag) const {
        for (const PiecePtr& piece : field().board.pieces()) {
            if ((*piece).*flag) return piece->index;
        }
        return 0;
    }
};

// The hole below column 1 makes row 2 its lowest cell. The run clears that cell, and the first
// carrot drops into it and leaves, while the one in column 5 stays at the top. On the second board
// the carrot already lies at the bottom, but it waits through a swap that matches nothing and
// leaves with the next run, which does not touch it.
TEST_F(GoalsTest, ACarrotLeavesAtTheLowestCellOfItsColumnOnceAMoveHasMatched) {
    play(R"(* . . .  *
            a a b a< .
            - . . .  .)");
    EXPECT_EQ(box("Carrot"), "1 / 2");
    EXPECT_EQ(score(), 150 + 1000);
    run(1s);
    EXPECT_EQ(seen("ing"), 1);
    expectTidyBoard();

    play("* a> b . .");
    EXPECT_EQ(box("Carrot"), "0 / 1");
    playOn(". a a b a<");
    EXPECT_EQ(box("Carrot"), "1 / 1 met");
}

TEST_F(GoalsTest, APookleSpringsAwayOnceItIsOutOfItsNet) {
    play("aP aPN b a<");
    EXPECT_EQ(box("Pookle"), "1 / 2");
    EXPECT_EQ(heard("boing"), 1);
    EXPECT_EQ(score(), 2 * 50 + 50 + 150);
    playOn("a a b a<");
    EXPECT_EQ(box("Pookle"), "2 / 2 met");
}

TEST_F(GoalsTest, AMysteryPieceLeavesWhatItHid) {
    using enum MysteryItem;
    struct Case {
        MysteryItem item;
        const char* picture;
        int count, points;
        const char *label, *value;
    };
    for (const auto& [item, picture, count, points, label, value] : std::initializer_list<Case>{
             {striped, "candya1", 1, 1100, "Net", "0 / 1"},
             {wrapped, "candya2", 1, 1100, "Net", "0 / 1"},
             {colourBomb, "candyz", 1, 1100, "Net", "0 / 1"},
             {CRATE, "twirl2", 1, 50, "Dark Pulp", "0 / 5"},
             {LOCK, "net2", 2, 50, "Net", "0 / 2"},
             {WORM, "worm4", 2, 50, "Chick", "0 / 2"},
             {BOMB, "dynamite2", 1, 50, "Net", "0 / 1"},
         }) {
        SCOPED_TRACE(picture);
        reveal(item);
        EXPECT_EQ(seen(picture), count);
        EXPECT_EQ(score(), 100 + points);
        // A score of 50 marks the four items that leave an obstacle; the three special pieces
        // score 1100 and make no such sound.
        EXPECT_EQ(heard("obstacle"), points == 50 ? 1 : 0);
        EXPECT_EQ(box(label), value);
        expectTidyBoard();
    }
    reveal(PIE);
    EXPECT_TRUE(piece({1, 1}).isicing);
}

TEST_F(GoalsTest, ATickedGoalUnticksWhenItGrowsAgain) {
    play("aN a b a< .M");
    ASSERT_EQ(box("Net"), "1 / 1 met");
    // The mystery piece will now leave a net. The swap lines up cells 3 to 5, which opens it, and
    // the goal goes from 1 of 1 to 1 of 2.
    piece({5, 1}).theitem = MysteryItem::LOCK;
    playOn("c a> b a a");
    EXPECT_EQ(box("Net"), "1 / 2");
}

TEST_F(GoalsTest, AnEggIsFoundInAMysteryPieceAndThenMatched) {
    record.egg = 1;
    play("aM a b a<");
    EXPECT_EQ(seen("egga"), 1);
    EXPECT_EQ(heard("crack"), 1);
    EXPECT_EQ(box("Egg"), "0 / 1");
    playOn("a a b a<");
    EXPECT_EQ(box("Egg"), "1 / 1 met");
    EXPECT_EQ(score(), 100 + 50 + 150 + 100);
}

TEST_F(GoalsTest, TheLastKeyOpensTheKeyholeWhichEarnsTheStarWhenItFires) {
    play("aK aK b a< .K . aH .");
    EXPECT_EQ(heard("key"), 2);
    EXPECT_EQ(seen("keyhole"), 1);
    playOn("c a> b a a c . .");
    EXPECT_EQ(seen("keyhole"), 0);
    EXPECT_EQ(seen("boneframe"), 1);
    EXPECT_EQ(box("Star"), "0 / 1");
    expectTidyBoard();

    const int before = score();
    // The dot leaves the keyhole its own colour, so the swap makes a run of a in cells 6 to 8 with
    // the keyhole in the middle.
    playOn(". . . c a> b . a");
    EXPECT_EQ(box("Star"), "1 / 1 met");
    EXPECT_EQ(score() - before, (7 + 3) * 50 + 1000) << "its row, then its second blast";
}

TEST_F(GoalsTest, TheOpenedKeyholeCombinesWithASpecialPiece) {
    play("aK a b a< . aH b|");
    drag({6, 1}, towards::right);
    settle();
    EXPECT_EQ(box("Star"), "1 / 1 met");
    EXPECT_EQ(score(), 150 + 7 * 50 + 2000);
}

// The colour bomb meets a special a and changes the other a pieces, the one with the key among
// them. The keyhole is a b, which keeps it out of this.
TEST_F(GoalsTest, AKeyThatAColourBombConvertsStillOpensTheKeyhole) {
    for (const Sketch board : {"z> a| . aK . . bH", "z> a+ . aK . . bH"}) {
        play(board);
        EXPECT_EQ(piece({7, 1}).special, Special::keyhole) << board;
    }
}

TEST_F(GoalsTest, TheStarIsEarnedHoweverTheOpenedKeyholeLeaves) {
    play("aK a b a< . aH z z");
    drag({7, 1}, towards::right);
    settle();
    EXPECT_EQ(box("Star"), "1 / 1 met");

    play(R"(aH -  - - -
            .  -  - - -
            S  -  - - -
            s  -  - - -
            s  -  - - -
            .  aK a b a<)");
    ASSERT_EQ(piece({1, 6}).special, Special::keyhole);
    // Shortens the soldier to one cell in row 2, so that the next run, in columns 2 to 4, is
    // enough to send it off. The keyhole in column 1 is in no run, yet the star counts.
    piece({1, 4}).isnutcracker = piece({1, 3}).isnutcracker = 0;
    piece({1, 2}).isnutcracker = 1;
    playOn(R"(. . . . .
              . . . . .
              . . . . .
              . . . . .
              . . . . .
              b a a b a<)");
    EXPECT_EQ(box("Toy soldier"), "0 met");
    EXPECT_EQ(box("Star"), "1 / 1 met");
}

TEST_F(GoalsTest, TheOrbKeyPassesFromOrbToOrbAndFiresOnTheLast) {
    play("aQ a b a< O O");
    EXPECT_EQ(box("Orb"), "1 / 3");
    EXPECT_EQ(score(), 150 + 200);
    EXPECT_EQ(heard("tesla2"), 1);
    EXPECT_THAT(cellWith(&Contents::isorbkey), testing::AnyOf(5, 6));
    EXPECT_EQ(field().pieceAt(cellWith(&Contents::isorbkey)).special, Special::none);
    expectTidyBoard();

    play("aQ a b a< O");
    playOn("c a> b a a");
    EXPECT_EQ(box("Orb"), "2 / 2 met");
    EXPECT_EQ(score(), 350 + (4 + 2) * 50 + 1000 + 200) << "its row, then its second blast";
}

TEST_F(GoalsTest, TheButterflySkipsToAPlainPieceAndPrefersTheListedOnes) {
    struct Case {
        Cells exclude, include, perches;
    };
    // The plain pieces are in cells 1 to 4; the rest hold a striped one, a net and dynamite. So
    // the first list comes down to 4. In the second, 4 is both listed and excluded, and the
    // exclusion wins, which leaves 3. In the third every plain piece is excluded, and the
    // butterfly lands on one of them all the same.
    for (const auto& [exclude, include, perches] : std::initializer_list<Case>{
             {{}, {4, 5, 6, 7}, {4}},
             {{1, 2, 4}, {4}, {3}},
             {{1, 2, 3, 4}, {}, {1, 2, 3, 4}},
         }) {
        record.parrot = {.skips = 2, .exclude = exclude, .include = include};
        play("aB a b a< .= .N .D");
        EXPECT_THAT(perches, testing::Contains(cellWith(&Contents::isparrot)));
        EXPECT_EQ(box("Butterfly Skip"), "1 / 2");
        EXPECT_EQ(score(), 150 + 100);
        EXPECT_EQ(heard("parrotin"), 1);
    }
}

// The swap makes a run of four, and the moved piece turns special instead of going. The run scores
// 1150: the butterfly adds nothing to that where it otherwise adds 100, and the orb adds 100 where
// it otherwise adds 200.
TEST_F(GoalsTest, AGoalOnAPieceThatBecomesSpecialCountsButScoresLess) {
    record.parrot.skips = 1;
    play("aB> b a a a");
    EXPECT_EQ(box("Butterfly Skip"), "1 / 1 met");
    EXPECT_EQ(score(), 1150);
    EXPECT_EQ(cellWith(&Contents::isparrot), 0);

    play("aQ> b a a a O");
    EXPECT_EQ(box("Orb"), "1 / 2");
    EXPECT_EQ(score(), 1150 + 100);
}

TEST_F(GoalsTest, AButterflyWithNowhereToLandHoversUntilTheNextSettle) {
    // Its piece becomes a striped one, and the others hide flowers. The pair above keeps a move.
    start(R"(-   -  -  .= .=
             aB> bP aM aM aM)");
    for (const int column : {3, 4, 5}) piece({column, 1}).theitem = MysteryItem::PIE;
    makeMove();
    settle();
    ASSERT_EQ(cellWith(&Contents::isparrot), 0);

    // Gives the butterfly one plain piece to land on. The drag is there to bring about another
    // settle.
    createcandy(field(), cell({5, 1}), {'c'});
    drag({1, 1}, towards::right);
    settle();
    EXPECT_EQ(cellWith(&Contents::isparrot), cell({5, 1}));
}

TEST_F(GoalsTest, AButterflyStillLandsAfterTheLastMove) {
    record.movesleft = 1;
    play("aB a b a<");
    EXPECT_EQ(status(), Status::gameover);
    EXPECT_EQ(heard("parrotin"), 1);
}

}  // namespace
}  // namespace pookle
