/*
 * Measures the goals of a level in two ways and decides when it is won. goalTotals() reads what
 * the level record sets out, goalsLeft() counts what still stands on the board, and isWon() wants
 * the latter down to zero. The two counts must use the same units, or the progress shown as total
 * minus left would be wrong.
 */
#include "play/rules/goals.h"

#include <algorithm>

namespace pookle {
namespace {

int count(const Cells& cells) {
    return static_cast<int>(cells.size());
}

int one(bool present) {
    return present ? 1 : 0;
}

}  // namespace

PerGoal<int> goalTotals(const LevelRecord& level) {
    PerGoal<int> total;
    for (const auto& pulp : level.jelly) total[Goal::pulp] += pulp.layers;
    // 5 layers of pulp and 2 crates make 5 + 4 * 2 = 13.
    total[Goal::pulp] += layersOfCrate * count(level.twirl);
    total[Goal::carrot] = count(level.ing);
    total[Goal::net] = count(level.lock);
    total[Goal::chick] = count(level.worm);
    // One goal however many keys it takes, because there is a single keyhole to open.
    total[Goal::star] = one(!level.key.keys.empty());
    total[Goal::bear] = count(level.bear);
    total[Goal::egg] = level.egg;
    total[Goal::butterfly] = level.parrot.start != 0 ? level.parrot.skips : 0;
    total[Goal::orb] = count(level.orb.orbs) + one(level.orb.orbkey != 0);
    total[Goal::frozen] = count(level.frozen) + one(level.crawler.cell != 0);
    total[Goal::soldier] = count(level.nutcracker);
    return total;
}

PerGoal<int> goalsLeft(const Grid& grid, int parrotcount) {
    PerGoal<int> left;
    for (const Square& square : grid) {
        // A crate counts for its four layers until it is gone; one square can add to several
        // goals.
        left[Goal::pulp] += square.pulp + layersOfCrate * one(square.istwirl);
        left[Goal::carrot] += one(square.iscarrot());
        left[Goal::net] += one(square.islock);
        left[Goal::chick] += one(square.isworm > 0);
        left[Goal::star] += one(square.isstar);
        left[Goal::bear] += one(square.isbear);
        // An egg still hidden in a mystery piece counts as well, so the goal cannot be met before
        // it comes out.
        left[Goal::egg] += one(square.isegg || square.theitem == MysteryItem::EGG);
        left[Goal::orb] += one(square.isorb || square.isorbkey);
        left[Goal::frozen] += one(square.isfrozen || square.iscrawler > 0);
        // A soldier covers several squares, so counting its head alone makes it one.
        left[Goal::soldier] += one(square.soldier == SoldierPart::head);
    }
    left[Goal::butterfly] = parrotcount;
    return left;
}

bool isWon(const PerGoal<int>& left, const CurrentLevel& level, int score) {
    // A score equal to the cap is enough. A level without goals passes the first test at once.
    return std::ranges::all_of(left.values, [](int number) { return number <= 0; }) &&
           (!level.hasscorecap() || score >= level.scorecap);
}

}  // namespace pookle
