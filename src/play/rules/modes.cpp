/*
 * Derives the level that a mode plays: `applyMode` copies the record, scales its limits by the
 * mode's row in the table and takes out what that mode leaves aside.
 */
#include "play/rules/modes.h"

#include <array>

#include "play/rules/layout.h"

namespace pookle {
namespace {

struct Mode {
    int ease;  // Percent by which the limits are loosened; below 0 they are tightened.
    bool timeAndDynamite;
    CurrentLevel::Range bombrange;
    int maxfreeze;
    bool innerHoles;
    bool pest;
};

constexpr std::array<Mode, modeCount> modes{{
    {20, false, {}, 0, false, false},
    {15, false, {}, 1, true, false},
    {0, true, {100, 180}, 2, true, false},
    {-10, true, {80, 140}, 3, true, false},
    {-15, true, {60, 120}, 4, true, true},
}};

int scaled(int limit, int percent) {
    // Without this case, -1 * 85 / 100 would give 0, a real limit. Fractions are cut off: 25 moves
    // at -15 percent become 21.
    return limit == noLimit ? noLimit : limit * (100 + percent) / 100;
}

std::vector<MysteryItem> mysteryitemsOf(const LevelRecord& record, const Mode& mode) {
    using enum MysteryItem;
    std::vector items{striped, wrapped, colourBomb, PIE};
    if (!record.jelly.empty() || !record.twirl.empty()) items.push_back(CRATE);
    if (!record.lock.empty()) items.push_back(LOCK);
    if (!record.worm.empty()) items.push_back(WORM);
    if (mode.timeAndDynamite) items.push_back(BOMB);
    return items;
}

}  // namespace

CurrentLevel applyMode(const LevelRecord& record, int levelmode) {
    // `at` throws for a mode outside 1 to `modeCount`.
    const Mode& mode = modes.at(static_cast<std::size_t>(levelmode - 1));
    CurrentLevel level{record, mode.maxfreeze, mode.bombrange, mysteryitemsOf(record, mode)};

    level.movesleft = scaled(record.movesleft, mode.ease);
    level.expires = mode.timeAndDynamite ? scaled(record.expires, mode.ease) : noLimit;
    // The sign is turned round, since a lower score is easier: at an ease of 20, 1000 points
    // become 800.
    level.scorecap = scaled(record.scorecap, -mode.ease);
    if (!mode.timeAndDynamite) level.bomb.clear();

    if (record.pest.cell != 0) {
        // A drawn pest lifts the time limit in all modes, even where the pest itself is removed;
        // the score goal goes only where it stays.
        level.expires = noLimit;
        if (mode.pest) {
            level.scorecap = noLimit;
        } else {
            level.pest = {};
        }
    }

    if (!mode.innerHoles) {
        const Layout layout{record.boardsize.columns, record.boardsize.rows};
        std::erase_if(level.blackhole, [&](Cell cell) { return !layout.onOuterring(cell); });
    }
    return level;
}

}  // namespace pookle
