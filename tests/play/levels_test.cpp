/*
 * Checks the built-in list of levels as a course of lessons rather than as single boards. Two
 * tables pair the name of a feature with a test for it, and firstLevelWith turns such a test into
 * the number of the level where the feature first appears. The spacing of the lessons, the latest
 * first appearance and the least number of uses are all worked out from that. The first three
 * levels are compared with fixed numbers instead, so a change to one of them has to be made in the
 * table too.
 */
#include "play/levels.h"

#include <gmock/gmock.h>

#include <set>
#include <span>

#include "play/rules/goals.h"
#include "support/levelcounts.h"

namespace pookle {
namespace {

using testing::SizeIs;

// Whether a level has something.
struct Kind {
    std::string_view name;
    // A plain function pointer, so that both has and a lambda without captures fit into the
    // constexpr tables.
    bool (*in)(const LevelRecord& level);
};

// Takes lists of type Cells that are direct members of LevelRecord. Lists nested in parrot or
// crawler, and jelly with its depths, need a lambda.
template <Cells LevelRecord::*list>
bool has(const LevelRecord& level) {
    return !(level.*list).empty();
}

// After the first three levels, in the order of their first appearance.
constexpr auto lessons = std::to_array<Kind>({
    {"carrots", has<&LevelRecord::ing>},
    {"pookles", has<&LevelRecord::bear>},
    {"nets", has<&LevelRecord::lock>},
    {"crates", has<&LevelRecord::twirl>},
    {"mystery pieces", has<&LevelRecord::mystery>},
    {"eggs", [](const LevelRecord& level) { return level.egg > 0; }},
    {"chicks", has<&LevelRecord::worm>},
    {"keys", [](const LevelRecord& level) { return level.key.keyhole != 0; }},
    {"butterfly", [](const LevelRecord& level) { return level.parrot.start != 0; }},
    {"ice", has<&LevelRecord::frozen>},
    {"orbs", [](const LevelRecord& level) { return level.orb.orbkey != 0; }},
    {"ice crawler", [](const LevelRecord& level) { return level.crawler.cell != 0; }},
    {"toy soldiers", has<&LevelRecord::nutcracker>},
    {"pest", [](const LevelRecord& level) { return level.pest.cell != 0; }},
});

// These are held to the limits of the last test but not to the spacing of the lessons, so their
// order here has no meaning.
constexpr auto otherKinds = std::to_array<Kind>({
    {"pulp", [](const LevelRecord& level) { return !level.jelly.empty(); }},
    {"flowers", has<&LevelRecord::icing>},
    {"dynamite", has<&LevelRecord::bomb>},
    {"perches", [](const LevelRecord& level) { return !level.parrot.include.empty(); }},
    {"shunned cells", [](const LevelRecord& level) { return !level.parrot.exclude.empty(); }},
    {"warm cells", [](const LevelRecord& level) { return !level.crawler.exclude.empty(); }},
    {"time limit", [](const LevelRecord& level) { return level.expires != noLimit; }},
});

int firstLevelWith(const Kind& kind) {
    // Numbers start at 1. If no level has the kind, the search stops at the end and gives 61 for
    // sixty levels, which fails the bound of 45.
    return static_cast<int>(std::ranges::find_if(levels(), kind.in) - levels().begin()) + 1;
}

TEST(Levels, SixtyInOrderEachWithAShapeOfItsOwn) {
    ASSERT_THAT(levels(), SizeIs(60));
    // Equal hole lists fall together in the set, so fewer than sixty entries mean that two levels
    // share a shape.
    std::set<Cells> shapes;
    int levelid = 0;
    for (const LevelRecord& level : levels()) {
        EXPECT_EQ(level.id, std::to_string(++levelid));
        shapes.insert(level.blackhole);
    }
    EXPECT_THAT(shapes, SizeIs(60));
}

TEST(Levels, TheFirstThreeKeepTheirNumbers) {
    struct Numbers {
        std::size_t holes, holesInRelaxed;
        std::array<std::size_t, 3> pulpByDepth;
        std::size_t flowers, dynamite;
        Limits limits;
    };
    const std::array<Numbers, 3> table{{
        {24, 16, {0, 0, 0}, 0, 0, {noLimit, noLimit, 10'000}},
        {26, 9, {18, 0, 9}, 14, 14, {50, 240, 40'000}},
        {37, 33, {10, 10, 13}, 0, 0, {45, 240, 50'000}},
    }};
    auto level = levels().begin();
    for (const Numbers& numbers : table) {
        SCOPED_TRACE("level " + level->id);
        EXPECT_EQ(level->blackhole.size(), numbers.holes);
        EXPECT_EQ(applyMode(*level, 1).blackhole.size(), numbers.holesInRelaxed);
        EXPECT_EQ((std::array{pulpCells(*level, 1).size(), pulpCells(*level, 2).size(),
                              pulpCells(*level, 3).size()}),
                  numbers.pulpByDepth);
        EXPECT_EQ(level->icing.size(), numbers.flowers);
        EXPECT_EQ(level->bomb.size(), numbers.dynamite);
        EXPECT_EQ(limitsOf(*level), numbers.limits);
        ++level;
    }
}

TEST(Levels, EachNewKindComesByItselfAFewLevelsAfterTheLast) {
    // The first lesson is therefore due in level 5 or 6. Fourteen steps of 3 end at level 44, and
    // since the last test allows no first appearance after 45, just one step can be a 4.
    int previous = 2;
    for (const Kind& kind : lessons) {
        SCOPED_TRACE(kind.name);
        const int first = firstLevelWith(kind);
        EXPECT_THAT(first - previous, testing::AnyOf(3, 4));
        previous = first;

        const auto totals = goalTotals(levels().at(static_cast<std::size_t>(first - 1))).values;
        // A new kind may bring its own goal, but no second one may stand beside it in that level.
        EXPECT_LE(std::ranges::count_if(totals, [](int total) { return total > 0; }), 1);
    }
}

TEST(Levels, EveryKindIsMetByLevel45AndUsedThreeTimes) {
    // The tables differ in length and so in type; spans let one loop go through both.
    for (const auto kinds : {std::span<const Kind>(lessons), std::span<const Kind>(otherKinds)}) {
        for (const Kind& kind : kinds) {
            EXPECT_LE(firstLevelWith(kind), 45) << kind.name;
            EXPECT_GE(std::ranges::count_if(levels(), kind.in), 3) << kind.name;
        }
    }
}

}  // namespace
}  // namespace pookle
