/*
 * Pins down the contents of five level lists, levels_copy, levels_orig, levels_copy2, levels_copy3
 * and levels_backup, so that an edited record fails here. Static assertions first fix which of
 * four newer fields three of the record types have. The tests then compare limits, the cells of
 * obstacles and pulp, and what the lists have in common. Each test fetches the lists it needs for
 * itself, so no state passes between tests and their order does not matter.
 */
#include "unloaded/earlierlevels.h"

#include <gmock/gmock.h>

#include <set>

#include "play/levels.h"
#include "support/levelcounts.h"

namespace pookle::unloaded {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::IsEmpty;
using testing::IsSubsetOf;
using testing::SizeIs;
using testing::UnorderedElementsAreArray;

// Whether a record has the fields of the pest, the crawler, frozen cells and toy soldiers.
template <class Record>
constexpr std::array laterFields{requires(Record record){record.pest;
}  // namespace
, requires(Record record) {
    record.crawler;
}
, requires(Record record) {
    record.frozen;
}
, requires(Record record) {
    record.nutcracker;
}
};  // namespace pookle::unloaded

// The flags stand in the order pest, crawler, frozen, nutcracker. A field added to or dropped from
// one of these types stops the build here, before a test can run.
static_assert(laterFields<CopyRecord> == std::array{false, false, false, false});
static_assert(laterFields<OrigRecord> == std::array{true, false, false, false});
static_assert(laterFields<Copy2Record> == std::array{true, true, true, false});

// Keeps the order of the records, so one comparison covers the number of levels, their order and
// their limits.
template <class Record>
std::vector<Limits> limitsIn(const std::vector<Record>& list) {
    std::vector<Limits> limits;
    for (const Record& level : list) limits.push_back(limitsOf(level));
    return limits;
}

TEST(EarlierLevels, EachListHasThreeRecordsWithItsOwnLimits) {
    using All = std::vector<Limits>;
    constexpr Limits opener{noLimit, noLimit, 10'000};
    constexpr Limits trial{noLimit, noLimit, 100};
    EXPECT_EQ(limitsIn(levels_copy()), (All{opener, {35, 180, 35'000}, {55, 240, 35'000}}));
    EXPECT_EQ(limitsIn(levels_orig()), (All{opener, {30, 180, 35'000}, {40, 180, 45'000}}));
    EXPECT_EQ(limitsIn(levels_copy2()), (All{opener, {45, 240, 50'000}, {40, 240, 30'000}}));
    EXPECT_EQ(limitsIn(levels_copy3()), (All{trial, {45, 240, 35'000}, {55, 300, 30'000}}));
    EXPECT_EQ(limitsIn(levels_backup()), (All{trial, {45, 240, 35'000}, {45, 240, 70'000}}));
}

TEST(EarlierLevels, ObstaclesStandOnTheirPulp) {
    const auto copy = levels_copy();
    EXPECT_THAT(copy[1].bomb, SizeIs(16));
    // Equality also demands the same order of cells, where the nets below need only lie somewhere
    // among the 18 pulp cells.
    EXPECT_EQ(copy[1].bomb, pulpCells(copy[1], 1));
    EXPECT_THAT(pulpCells(copy[2], 2), SizeIs(18));
    EXPECT_THAT(copy[2].lock, AllOf(SizeIs(9), IsSubsetOf(pulpCells(copy[2], 2))));
    EXPECT_THAT(copy[2].icing, SizeIs(18));

    const LevelRecord bed = levels_copy3()[2];
    EXPECT_THAT(bed.jelly, SizeIs(19));
    // A plain value inside AllOf is matched by equality: the flowers are exactly these 12 pulp
    // cells, not just some of them.
    EXPECT_THAT(bed.icing, AllOf(SizeIs(12), pulpCells(bed, 1)));
    EXPECT_THAT(bed.worm, SizeIs(10));

    const LevelRecord ring = levels_backup()[2];
    EXPECT_THAT(ring.jelly, SizeIs(33));
    EXPECT_THAT(ring.mystery, AllOf(SizeIs(24), pulpCells(ring, 1)));
}

TEST(EarlierLevels, TheLaterKindsAreThere) {
    const auto parrot = levels_orig()[2].parrot;
    EXPECT_EQ(parrot.start, 50);
    EXPECT_EQ(parrot.skips, 8);
    EXPECT_THAT(parrot.include, AllOf(SizeIs(4), Contains(50)));

    const auto copy2 = levels_copy2();
    EXPECT_THAT(copy2[1].blackhole, IsEmpty());
    EXPECT_THAT(copy2[1].frozen, SizeIs(28));
    EXPECT_THAT(pulpCells(copy2[2], 1), SizeIs(27));
    EXPECT_THAT(copy2[2].orb.orbs, SizeIs(2));

    const auto copy3 = levels_copy3();
    EXPECT_THAT(copy3[0].nutcracker, SizeIs(1));
    EXPECT_THAT(copy3[0].frozen, SizeIs(4));
    EXPECT_THAT(copy3[1].frozen, SizeIs(10));
}

TEST(EarlierLevels, WhatTheListsShare) {
    const auto copy3 = levels_copy3();
    const auto backup = levels_backup();
    // These compare whole records, so the ice and soldier counts checked for the first two levels
    // of copy3 hold for backup as well. The third levels differ, as their limits show.
    EXPECT_EQ(backup[0], copy3[0]);
    EXPECT_EQ(backup[1], copy3[1]);

    const auto square = copy3[1].jelly;
    EXPECT_THAT(square, SizeIs(25));
    EXPECT_EQ(levels_orig()[2].jelly, square);
    // The same 25 entries in another order: the unordered match accepts them, while Ne makes sure
    // that the sequence itself is different.
    EXPECT_THAT(levels_copy()[1].jelly,
                AllOf(UnorderedElementsAreArray(square), testing::Ne(square)));

    // A set drops duplicates, so four entries mean that no two of these first levels have the same
    // holes.
    const std::set openers{levels()[0].blackhole, levels_copy()[0].blackhole,
                           levels_orig()[0].blackhole, levels_copy2()[0].blackhole};
    EXPECT_THAT(openers, SizeIs(4));
}

}  // namespace
}  // namespace pookle::unloaded
