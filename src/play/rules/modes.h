// The five difficulty modes, and what each makes of a level record.
#pragma once

#include "play/rules/contents.h"
#include "play/rules/levelrecord.h"

namespace pookle {

inline constexpr int modeCount = 5;

// The working copy of a record. Play counts `movesleft` and `expires` down in it.
struct CurrentLevel : LevelRecord {
    struct Range {
        int lowest = 0;
        int highest = 0;
    };

    int maxfreeze = 0;  // Cells that the ice crawler freezes at a time.
    Range bombrange;    // Seconds on a stick of dynamite.
    std::vector<MysteryItem> mysteryitems;

    [[nodiscard]] bool hasmovesleft() const { return movesleft != noLimit; }
    [[nodiscard]] bool hastimer() const { return expires != noLimit; }
    [[nodiscard]] bool hasscorecap() const { return scorecap != noLimit; }
};

[[nodiscard]] CurrentLevel applyMode(const LevelRecord& record, int levelmode);

}  // namespace pookle
