// What each difficulty mode makes of a level record, and the board that is built from it.
#include "play/rules/modes.h"

#include "play/rules/scan.h"
#include "support/playtest.h"

namespace pookle {
namespace {

using testing::ElementsAre;

TEST(ModesTest, EachModeScalesTheLimitsAndSetsTheHazards) {
    struct Case {
        int moves, seconds, cap, dynamite, shortestFuse, longestFuse, maxfreeze;
    };
    const std::array<Case, 5> cases{{
        {54, -1, 160, 0, 0, 0, 0},
        {51, -1, 170, 0, 0, 0, 1},
        {45, 240, 200, 1, 100, 180, 2},
        {40, 216, 220, 1, 80, 140, 3},
        {38, 204, 230, 1, 60, 120, 4},
    }};
    for (int mode = 0; const Case& want : cases) {
        // The trace also advances the mode, so it has to run before applyMode. The five rows then
        // stand for modes 1 to 5.
        SCOPED_TRACE(++mode);
        // These are the limits of mode 3, which come back unchanged. Mode 4 turns 240 seconds into
        // 216, and 45 moves into 40, since nine tenths of 45 is 40.5 and the fraction is dropped.
        const auto level =
            applyMode({.bomb = {5}, .movesleft = 45, .expires = 240, .scorecap = 200}, mode);
        EXPECT_EQ(level.movesleft, want.moves);
        EXPECT_EQ(level.expires, want.seconds);
        EXPECT_EQ(level.scorecap, want.cap);
        EXPECT_EQ(level.maxfreeze, want.maxfreeze);
        EXPECT_EQ(std::ssize(level.bomb), want.dynamite);
        // Modes 1 and 2 lose their dynamite, so the zeros in their rows are never compared with a
        // fuse range.
        if (want.dynamite > 0) {
            EXPECT_EQ(level.bombrange.lowest, want.shortestFuse);
            EXPECT_EQ(level.bombrange.highest, want.longestFuse);
        }

        // A record without limits must stay without them, whatever the mode scales.
        const auto unlimited = applyMode({}, mode);
        EXPECT_FALSE(unlimited.hasmovesleft() || unlimited.hastimer() || unlimited.hasscorecap());
    }
}

TEST(ModesTest, APestTakesTheTimeLimitAndOnlyExpertsMeetIt) {
    const LevelRecord record{.pest = {5, 3, 30}, .expires = 240, .scorecap = 500};
    // Each row holds the mode, the pest's cell and the score cap. Modes 3 and 4 drop the pest and
    // still lose the timer; mode 5 keeps the pest and loses the cap as well.
    for (const auto& [mode, pest, cap] : {std::array{3, 0, 500}, {4, 0, 550}, {5, 5, noLimit}}) {
        const auto level = applyMode(record, mode);
        EXPECT_FALSE(level.hastimer());
        EXPECT_EQ(level.pest.cell, pest);
        EXPECT_EQ(level.scorecap, cap);
    }
}

TEST(ModesTest, TheRelaxedModeKeepsOnlyTheHolesOfTheOuterRing) {
    const LevelRecord record{.blackhole = {5, 12, 13, 22, 50, 87, 95}};
    // In rows of eleven, 12 and 22 are the ends of the second row and stay, while 13 lies one cell
    // further in and goes.
    EXPECT_THAT(applyMode(record, 1).blackhole, ElementsAre(5, 12, 22, 95));
    EXPECT_EQ(applyMode(record, 2).blackhole, record.blackhole);
}

TEST(ModesTest, MysteryPiecesHideOnlyObstaclesThatTheLevelKnows) {
    using enum MysteryItem;
    EXPECT_THAT(applyMode({}, 2).mysteryitems, ElementsAre(striped, wrapped, colourBomb, PIE));
    EXPECT_THAT(applyMode({.twirl = {1}, .lock = {2}, .worm = {3}}, 3).mysteryitems,
                ElementsAre(striped, wrapped, colourBomb, PIE, CRATE, LOCK, WORM, BOMB));
}

class NewBoardTest : public GameTest {};

TEST_F(NewBoardTest, HoldsNoRunAndIsDealtAnewAtEachEntry) {
    std::string last;
    for (int entry = 0; entry < 20; ++entry) {
        game.level.jumpstart(1, 1);
        const Grid grid = game.level.scene()->field().board.grid();
        EXPECT_EQ(scan(grid, false).lines, 0) << dumpcells(grid);
        // The exchange hands back the previous entry's dump while storing this one, so only
        // neighbouring entries are compared.
        EXPECT_NE(std::exchange(last, dumpcells(grid)), dumpcells(grid));
    }
}

}  // namespace
}  // namespace pookle
