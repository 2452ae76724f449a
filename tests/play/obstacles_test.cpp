// Dark pulp, crates, flowers, nets, ice, chicks and toy soldiers: what stands in the way.
#include "support/playtest.h"

namespace pookle {
namespace {

using ObstaclesTest = PlayTest;

TEST_F(ObstaclesTest, EachRemovalTakesOneLayerOfPulpAndLightensTheTile) {
    start("a2 a b a<");
    // The pointer is taken once and read after later moves, so the tile has to keep the same
    // picture while its pulp wears off.
    const auto tile = field().board[cell({1, 1})].tile.base;
    EXPECT_EQ(tile->tint, Color::grey(0.3F));
    playOn("a a b a<");
    EXPECT_EQ(tile->tint, Color::grey(0.55F));
    EXPECT_EQ(box("Dark Pulp"), "1 / 2");
    playOn("a a b a<");
    playOn("a a b a<");
    EXPECT_EQ(tile->tint, white);
    EXPECT_EQ(tile->alpha, 0.9F);
    EXPECT_EQ(box("Dark Pulp"), "2 / 2 met");
    // Three runs pay 150 each, but only the first two find a layer to pay 500 for; the third
    // clears a bare tile.
    EXPECT_EQ(score(), 3 * 150 + 2 * 500);
}

TEST_F(ObstaclesTest, ClearedCellsHitTheirEightNeighboursOnceEach) {
    // Each case gives a name, the board, the pieces gone and the score. Pieces are marked where
    // they stood before the swipe, so in the first case the swiped a is crossed out in column 5
    // though it vanished in column 4. The run fills columns 2 to 4 and reaches columns 1 to 5:
    // seven flowers pay 150 once each, however many cleared cells touch them, and those in column
    // 6 stay. In the third case the swiped piece turns special in column 3, the only cell of the
    // run that touches the left flower, which therefore survives.
    expectMoves(*this, {
                           {"flowers",
                            R"(F F F . F  F
                               F a a b a< F
                               F . F . .  F)",
                            R"(x x x . x .
                               x x x . x .
                               x . x . . .)",
                            150 + 7 * (100 + 50)},
                           {"a crate", "C a a b a<", "x x x . x", 150 + 50 + 500},
                           {"a cell that becomes a special piece hits nothing",
                            R"(- F  - F - -
                               . a> b a a a)",
                            R"(- . - x - -
                               . x . x x x)",
                            1150 + 150},
                           {"a line leaves obstacles to the hits of its cells", "a= a b a< F F",
                            "x x x x x .", 1200 + 150},
                       });
}

TEST_F(ObstaclesTest, ACrateLeavesThreeLayersOfPulp) {
    play("C a a b a<");
    // A crate counts as four layers from the start, and breaking it is the first of them.
    EXPECT_EQ(box("Dark Pulp"), "1 / 4");
    EXPECT_EQ(field().board[cell({1, 1})].tile.base->tint, Color::grey(0.1F));
    EXPECT_EQ(heard("wrapper"), 1);
}

TEST_F(ObstaclesTest, ANettedPieceIsFreedInItsCellAndNeverBecomesSpecial) {
    play(R"(.   . . .
            aN1 a b a<)");
    EXPECT_EQ(gone(), R"(. . . .
                         . x . x)");
    // The net pays 100, the run 150 and the pulp under the freed piece 500.
    EXPECT_EQ(score(), 100 + 150 + 500);
    EXPECT_EQ(box("Net"), "1 / 1 met");
    EXPECT_EQ(heard("netout2"), 1);
    EXPECT_EQ(seen("net2"), 0);
    expectTidyBoard();
    // A second swap sound shows that the freed piece can be moved again.
    drag({1, 1}, towards::up);
    EXPECT_EQ(heard("swap"), 2);

    // The second step's run of four would leave its special piece on its first cell.
    play(R"(-  - b .  -
            -  - . a< -
            -  - a .  -
            bN b a b  -)");
    // The swipe clears three a in the third column, and the b above them drops to make bN b b b.
    // The netted first cell only loses its net.
    EXPECT_EQ(seen("candyb1"), 0);
    EXPECT_EQ(score(), 150 + 150 + 3 * 50);
}

TEST_F(ObstaclesTest, FreedPiecesThatStillLieInARunMatchAgain) {
    // The nets absorb the first match, so the three a stay in their cells and need another step to
    // go.
    play("aN aN aN . b b . b<");
    EXPECT_EQ(gone(), "x x x . x x . x");
    EXPECT_EQ(score(), 3 * 150 + 2 * 150);
}

TEST_F(ObstaclesTest, IceKeepsAPieceOutOfRunsUntilANeighbourThawsIt) {
    play("aI a b a<");
    EXPECT_EQ(score(), 0);

    // The cleared a column touches only the second bI. The first bI and the .I lie two columns
    // away, and the thawed piece does not reach them, so two stay frozen.
    play(R"(.  .  . .  .
            bI bI a .  .
            .I .  a .  .
            .  .  . a< .)");
    EXPECT_EQ(box("Frozen"), "2") << "the thawed piece passes no hit on";
    EXPECT_EQ(score(), 150 + 150);
    EXPECT_EQ(piece({2, 3}).ctypeid, 'b');
    EXPECT_EQ(heard("crushice"), 1);
    EXPECT_EQ(seen("icecube2"), 2);
    expectTidyBoard();
}

TEST_F(ObstaclesTest, AChickTakesOneHitAStepAndLeavesAtTheFourth) {
    start(R"(. . . .
             - W - -)");
    for (const char* look : {"worm4", "worm3", "worm2", "worm1"}) {
        EXPECT_EQ(seen(look), 1);
        EXPECT_EQ(box("Chick"), "0 / 1");
        // All three cleared cells touch the chick, yet its look drops by just one for each move.
        playOn(R"(a a b a<
                  . . . .)");
        expectTidyBoard();
    }
    EXPECT_EQ(box("Chick"), "1 / 1 met");
    EXPECT_EQ(heard("winding"), 3);
    EXPECT_EQ(heard("swarm"), 1);
    EXPECT_EQ(score(), 4 * 150 + 50);
}

TEST_F(ObstaclesTest, AToySoldierMarchesOffWithHisTwelfthStrapAndClearsHisColumn) {
    start(R"(b - -
             . - -
             S . .
             s . .
             s . .)");
    // The upright run beside him touches all three parts, and each loses one strap a move, so the
    // count goes 12, 9, 6, 3.
    for (int straps = 12; straps > 0; straps -= 3) {
        EXPECT_EQ(seen("lubid2"), straps);
        EXPECT_EQ(box("Toy soldier"), "1");
        playOn(R"(. . .
                  . . .
                  . a .
                  . b a<
                  . a .)");
    }
    EXPECT_EQ(box("Toy soldier"), "0 met");
    // The last term is his column of five cells, the b and the piece above him included.
    EXPECT_EQ(score(), 4 * 150 + 12 * 100 + 500 + 5 * 50);
    expectTidyBoard();
}

TEST_F(ObstaclesTest, APartWithoutStrapsTakesNoMoreHits) {
    start(R"(S - - - -
             s - - - -
             s - - - -
             . . . . .)");
    for (int move = 0; move < 5; ++move) {
        playOn(R"(. . . . .
                  . . . . .
                  . . . . .
                  b a a b a<)");
    }
    // Only the lowest part touches the run. Its four straps are gone after four moves, so the
    // fifth move pays for its run alone.
    EXPECT_EQ(seen("lubid2"), 8);
    EXPECT_EQ(score(), 5 * 150 + 4 * 100);
}

}  // namespace
}  // namespace pookle
