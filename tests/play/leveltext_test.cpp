/*
 * Tests the text format of the levels and the checks on their content. parseLevels turns text into
 * records, readLevels also refuses a level that cannot be played, and checkLevel judges a record
 * that is already built. Most cases take the small meadow level, spoil one thing in it and expect
 * an error with the matching reason. Cells are numbered up each column from the lower left, 11 to
 * a column, so a cell is its row plus 11 for each column to its left; the expected numbers rest on
 * this.
 */
#include "play/rules/leveltext.h"

#include <gmock/gmock.h>

#include <functional>

#include "engine/random.h"
#include "play/rules/layout.h"
#include "play/rules/levelchecks.h"

namespace pookle {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::StartsWith;
using testing::ThrowsMessage;

// The signs of the first two columns stand in the order of their cells, read upwards: V in row 3
// is cell 3, and * in column 2, row 2 is cell 13. Moving a sign changes the numbers expected
// below.
const std::string everySign = R"(# One of each.
level 7b
moves 30  # A remark.
seconds 120
score 9000
eggs 1
butterfly-skips 4
pest-hits 2
pest-seconds 15
crawler-hits 3
crawler-seconds 20
board             | pulp              | butterfly         | crawler
o o o o o o o o . | o o o o o o o o . | o o o o o o o o . | o o o o o o o o .
P o o o o o o o o | o o o o o o o o o | o o o o o o o o o | o o o o o o o o o
D I o o o o o o o | o o o o o o o o o | o o o o o o o o o | o o o o o o o o o
C % o o o o o o o | o o o o o o o o o | o o o o o o o o o | o o o o o o o o o
? B o o o o o o o | o o o o o o o o o | o o o o o o o o o | o o o o o o o o o
N & S o o o o o o | o o o o o o o o o | o o o o o o o o o | o o o o o o o o o
F @ S o o o o o o | o o o o o o o o o | o o o o o o o o o | o o o o o o o o o
X K S o o o o o o | o o o o o o o o o | o o o o o o o o o | o o o o o o o o o
V k S o o o o o o | 3 o o o o o o o o | o o o o o o o o o | o o o o o o o o o
o * S o o o o o o | 1 2 o o o o o o o | o o o o o o o o + | o o o o o o o o o
. Q S o o o o o o | . o o o o o o o o | . o o o o o o o - | . o o o o o o - o
)";

// An open board that lacks just the cells 1 and 89 and has the score as its one goal. It has to
// pass the checks as it stands, since the cases below blame their one change for the error.
const std::string meadow = R"(level 1
score 500
board
o o o o o o o o o
o o o o o o o o o
o o o o o o o o o
o o o o o o o o o
o o o o o o o o o
o o o o o o o o o
o o o o o o o o o
o o o o o o o o o
o o o o o o o o o
o o o o o o o o o
. o o o o o o o .
)";

std::string replaced(std::string text, std::string_view from, std::string_view to) {
    // Changes the first occurrence alone. The text has to contain it, as replace throws when find
    // comes back with npos.
    return text.replace(text.find(from), from.size(), to);
}

TEST(LevelText, EverySignAndSettingReachesItsField) {
    // Q puts cell 12 into both lock and bear. The six S signs of column 3 are two soldiers of
    // three cells, each listed by its top cell: 22 + 3 = 25 and 22 + 6 = 28.
    LevelRecord expected{
        .id = "7b",
        .blackhole = {1, 99},
        .jelly = {{2, 1}, {3, 3}, {13, 2}},
        .ing = {3},
        .twirl = {4},
        .icing = {5},
        .lock = {6, 12},
        .mystery = {7},
        .worm = {8},
        .bomb = {9},
        .bear = {10, 12},
        .egg = 1,
        .frozen = {13},
        .nutcracker = {25, 28},
        .movesleft = 30,
        .expires = 120,
        .scorecap = 9000,
    };
    expected.key = {15, {14}};
    expected.parrot = {18, 4, {89}, {90}};
    expected.orb = {17, {16}};
    expected.pest = {19, 2, 15};
    expected.crawler = {20, 3, 20, {78}};
    EXPECT_EQ(parseLevels(everySign), LevelList{expected});

    std::string withReturns;
    // Gives the same text with the line ends of Windows, which must not leave a stray sign at the
    // end of a row or a setting.
    for (const char c : everySign) withReturns += c == '\n' ? "\r\n" : std::string(1, c);
    EXPECT_EQ(parseLevels(withReturns), LevelList{expected});
}

TEST(LevelText, AMalformedLevelIsNamedWithTheReason) {
    struct Case {
        std::string_view from, to, reason;
    };
    // Replacements hit the first match. The first ". o" is in the bottom line of the board, which
    // is why those reasons speak of row 1, while "o o o" is found in the top line.
    const Case cases[]{
        {"level 1", "<html>", "must begin with"},
        {"level 1", "level 123456789", "its id"},
        {"level 1", "level \xff", "its id"},
        {"score 500", "points 500", "unknown setting \"points\""},
        {"score 500", "score 500\nscore 600", "\"score\" is given twice"},
        {"score 500", "score", "takes one number"},
        {"500", "-1", "takes one number"},
        {"500", "5e2", "takes one number"},
        {"500", "2000000000", "takes one number"},
        {"500", "99999999999999999999", "takes one number"},
        {"board", "level 2\nboard", "no board"},
        {"board", "board | jam", "unknown drawing \"jam\""},
        {"board", "board | board", "given twice"},
        {"board", "board |", "one name"},
        {"board", "board | pulp", "row 11 must have 2 drawings"},
        {". o o o o o o o .", "", "row 1 of \"board\" needs 9 cells"},
        {". o", ". o o", "row 1 of \"board\" needs 9 cells"},
        {". o", ". 1", "unknown sign \"1\" in row 1"},
        {". o", ". oo", "unknown sign \"oo\""},
        {". o o", ". K K", "more than one keyhole"},
        {". o o", ". & &", "more than one orb key"},
        {"o o o", "o S o", "three cells tall"},
        {". o", ". S", "three cells tall"},
        {"score 500", "", "no goal"},
    };
    for (const auto& [from, to, reason] : cases) {
        // A good level comes first, so the error has to name the second by its place in the text.
        // Both carry the id 1, which could not tell them apart.
        const std::string text = meadow + replaced(meadow, from, to);
        EXPECT_THAT([&] { (void)readLevels(text); },
                    ThrowsMessage<LevelError>(AllOf(StartsWith("level 2: "), HasSubstr(reason))))
            << to;
    }
    EXPECT_THROW((void)readLevels("# Nothing.\n"), LevelError);
}

TEST(LevelText, DamagedTextGivesLevelsOrALevelError) {
    constexpr std::string_view glyphs = "o.VXFN?CDPQ*kK@&B%IS123+-|#\n 9\xff";
    // The fixed seed makes a failing round repeatable.
    Random random(1);
    int accepted = 0;
    for (int round = 0; round < 1000; ++round) {
        std::string text = round % 2 == 0 ? everySign : meadow;
        for (int damage = random.upTo(4); damage > 0; --damage) {
            const int place = random.upTo(static_cast<int>(text.size())) - 1;
            text[static_cast<std::size_t>(place)] = random.pick(glyphs);
        }
        // Nothing but a LevelError is caught here, so an exception of another type ends the test
        // as a failure.
        try {
            accepted += static_cast<int>(readLevels(text).size());
        } catch (const LevelError&) {
            continue;
        }
    }
    // Without an accepted level the loop would have tried the refusals alone.
    EXPECT_GT(accepted, 0);
}

constexpr Layout layout;

// Leaves a block of 5 by 5 cells at the lower left, and the top right cell by itself.
void makePocket(LevelRecord& level) {
    level.blackhole.clear();
    // Stops before the last cell, 99, which therefore stays open. That leaves 25 + 1 cells and
    // makes the other 73 holes, replacing those of the meadow.
    for (Cell cell = 1; cell < layout.size(); ++cell) {
        if (layout.columnOf(cell) > 5 || layout.rowOf(cell) > 5) level.blackhole.push_back(cell);
    }
}

// Adds nine kinds of goal to the score on a handful of cells. The net and the pookle share cell 4
// on purpose, and the egg needs the mystery piece to hide in.
void addGoals(LevelRecord& level) {
    level.jelly = {{2, 1}};
    level.ing = {3};
    level.lock = {4};
    level.worm = {5};
    level.key = {6, {7}};
    level.bear = {4};
    level.mystery = {8};
    level.egg = 1;
    level.frozen = {9};
}

// Each case breaks one rule on a fresh meadow. Soldiers are given by their top cell: 50 fills 48
// to 50 and 52 fills 50 to 52, so the two collide in cell 50, and 46 is in row 2 with too little
// room beneath it. Some limits are tested after the mode has been applied: 11 moves are enough as
// written, but fall under 10 in mode 5.
TEST(LevelChecks, WhatTheRulesCannotHandleIsRefused) {
    using Level = LevelRecord&;
    struct Case {
        std::string_view reason;
        std::function<void(Level)> spoil;
    };
    // clang-format off
    const Case cases[]{
        {"on a hole (column 9, row 1)", [](Level l) { l.jelly = {{89, 1}}; }},
        {"on a hole", [](Level l) { l.bomb = {1}; }},
        {"on a hole", [](Level l) { l.icing = {100}; }},
        {"listed twice", [](Level l) { l.blackhole = {1, 1}; }},
        {"taken twice", [](Level l) { l.jelly = {{50, 1}, {50, 2}}; }},
        {"taken twice", [](Level l) { l.lock = l.frozen = {50}; }},
        {"taken twice", [](Level l) { l.nutcracker = {50, 52}; }},
        {"under a crate", [](Level l) { l.twirl = {50}, l.jelly = {{50, 1}}; }},
        {"1 to 3 layers", [](Level l) { l.jelly = {{50, 4}}; }},
        {"below row 3", [](Level l) { l.nutcracker = {46}; }},
        {"above a gap", [](Level l) { l.nutcracker = {52}, l.blackhole = {47}; }},
        {"no playable cells", [](Level l) { l.nutcracker = {8}, l.blackhole = {12, 13}; }},
        {"beside a pest", [](Level l) { l.nutcracker = {50}, l.pest = {20, 3, 20}; }},
        {"keys and a keyhole", [](Level l) { l.key.keys = {50}; }},
        {"keys and a keyhole", [](Level l) { l.key.keyhole = 50; }},
        {"orb key", [](Level l) { l.orb.orbs = {50}; }},
        {"more eggs", [](Level l) { l.mystery = {50}, l.egg = 2; }},
        {"its skips", [](Level l) { l.parrot.start = 50; }},
        {"no goal", [](Level l) { l.scorecap = noLimit, l.icing = {50}; }},
        {"no goal, in mode 5", [](Level l) { l.pest = {50, 3, 20}; }},
        {"at least one hit", [](Level l) { l.crawler = {50, 0, 20, {}}; }},
        {"not drawn", [](Level l) { l.pest = {0, 3, 20}; }},
        {"countdown", [](Level l) { l.pest = {50, 3, 9}; }},
        {"under 10 moves, in mode 5", [](Level l) { l.movesleft = 11; }},
        {"under 10 seconds", [](Level l) { l.expires = 5; }},
        {"out of reach", [](Level l) { makePocket(l), l.jelly = {{99, 1}}; }},
        {"out of reach", [](Level l) { makePocket(l), l.worm = {99}; }},
        {"out of reach", [](Level l) { makePocket(l), l.ing = {99}; }},
        {"out of reach", [](Level l) { makePocket(l), l.parrot = {1, 2, {}, {}}; }},
        {"too few plain", [](Level l) {
             // The 49 even cells get flowers, which leaves 48 of the meadow's 97 cells.
             for (Cell cell = 2; cell <= 99; cell += 2) l.icing.push_back(cell);
         }},
        {"objectives panel", [](Level l) { addGoals(l), l.movesleft = 30; }},
        {"head-up display", [](Level l) {
             // Without the two limits the same goals and a soldier pass, as the next test shows;
             // the boxes for moves and time are what make it too much.
             addGoals(l), l.nutcracker = {50}, l.movesleft = l.expires = 60;
         }},
    };
    // clang-format on
    for (const auto& [reason, spoil] : cases) {
        LevelRecord level = readLevels(meadow).front();
        spoil(level);
        EXPECT_THAT([&] { checkLevel(level); }, ThrowsMessage<BadLevel>(HasSubstr(reason)));
    }
}

TEST(LevelChecks, AllowsACrowdedBoardAndAPocketWithoutAGoal) {
    LevelRecord level = readLevels(meadow).front();
    addGoals(level);
    // Pulp may lie under a net, a chick and a soldier, though the cases above refuse it under a
    // crate.
    level.jelly = {{4, 3}, {5, 1}, {50, 2}};
    level.nutcracker = {50};
    EXPECT_NO_THROW(checkLevel(level));

    level = readLevels(meadow).front();
    makePocket(level);
    // Cell 99 is cut off here too, but it is merely listed for the butterfly, which starts in the
    // pocket. An unreachable cell matters only when a goal depends on it.
    level.parrot = {1, 2, {99}, {}};
    EXPECT_NO_THROW(checkLevel(level));
}

}  // namespace
}  // namespace pookle
