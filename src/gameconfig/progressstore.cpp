/*
 * Reads and updates one JSON record shaped as mode, then level, then "unlocked" and "score".
 * Reading tolerates damage at each depth and falls back to first-run values, while writing
 * rebuilds whatever part is not an object. A completion reads the document, changes it in memory
 * and writes it back once at most.
 */
#include "gameconfig/progressstore.h"

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>

namespace pookle {
namespace {

using nlohmann::json;

// Null when the value is no object, or lacks the key.
const json& memberOf(const json& value, const std::string& key) {
    // Static because a reference to it is returned. The other result points into the value itself,
    // so it lasts no longer than the record.
    static const json null;
    const auto member = value.find(key);
    return member != value.end() ? *member : null;
}

// Level 1 starts unlocked and the others locked, unless the file says "T" or "F" outright.
LevelProgress readEntry(const json& record, int levelmode, int levelid) {
    const json& entry =
        memberOf(memberOf(record, std::to_string(levelmode)), std::to_string(levelid));
    LevelProgress progress{.unlocked = levelid == 1};
    if (const json& unlocked = memberOf(entry, "unlocked"); unlocked == "T" || unlocked == "F") {
        progress.unlocked = unlocked == "T";
    }
    if (const json& score = memberOf(entry, "score"); score.is_number()) {
        constexpr double highest = std::numeric_limits<int>::max();
        // Clamped as a double before the cast, since a number too large for an int could not be
        // converted: -5 reads as 0 and 3000000000 as 2147483647.
        progress.score = static_cast<int>(std::clamp(score.get<double>(), 0.0, highest));
    }
    return progress;
}

// The parent must be an object or null, as indexing another kind by key throws. A member of the
// wrong kind is replaced by an empty object.
json& objectAt(json& parent, int number) {
    json& member = parent[std::to_string(number)];
    if (!member.is_object()) member = json::object();
    return member;
}

void writeEntry(json& record, int levelmode, int levelid, LevelProgress progress) {
    json& entry = objectAt(objectAt(record, levelmode), levelid);
    entry["unlocked"] = progress.unlocked ? "T" : "F";
    entry["score"] = progress.score;
}

}  // namespace

LevelMenuStats::LevelMenuStats(json record) : record_(std::make_shared<json>(std::move(record))) {}

LevelProgress LevelMenuStats::at(int levelmode, int levelid) const {
    return readEntry(*record_, levelmode, levelid);
}

LevelMenuStats ProgressStore::openLevelMenuStats() {
    return LevelMenuStats(files_.read(fileName));
}

Completion ProgressStore::complete(int levelmode, int levelid, int score,
                                   std::optional<int> nextlevel) {
    json record = files_.read(fileName);

    const LevelProgress stored = readEntry(record, levelmode, levelid);
    // A stored 0 means not yet completed, so a first completion counts as a high score even with 0
    // points. With 300 stored, 250 does not count and 301 does.
    const bool hiscore = stored.score < score || stored.score == 0;
    if (hiscore) writeEntry(record, levelmode, levelid, {stored.unlocked, score});

    bool changed = hiscore;
    if (nextlevel) {
        if (const LevelProgress next = readEntry(record, levelmode, *nextlevel); !next.unlocked) {
            // Keeps the score already stored for the next level, and changes the lock alone.
            writeEntry(record, levelmode, *nextlevel, {.unlocked = true, .score = next.score});
            changed = true;
        }
    }

    // Replaying a level without a better score, when the next one is already open, leaves the file
    // alone.
    if (changed) files_.write(fileName, record);
    return {.hiscore = hiscore};
}

}  // namespace pookle
