// Best scores and unlocked levels of each mode, in "levels.json".
#pragma once

#include <memory>
#include <optional>

#include "gameconfig/storefiles.h"

namespace pookle {

struct LevelProgress {
    bool unlocked = false;
    int score = 0;  // 0 until the level is first completed.

    bool operator==(const LevelProgress&) const = default;
};

// The progress as it stood when it was read.
class LevelMenuStats {
public:
    explicit LevelMenuStats(nlohmann::json record);

    // What the file lacks, or holds in a wrong form, reads as on a first run.
    [[nodiscard]] LevelProgress at(int levelmode, int levelid) const;

private:
    std::shared_ptr<const nlohmann::json> record_;
};

struct Completion {
    bool hiscore = false;  // The score was stored.
};

class ProgressStore {
public:
    static constexpr const char* fileName = "levels.json";

    explicit ProgressStore(StoreFiles& files) : files_(files) {}

    [[nodiscard]] LevelMenuStats openLevelMenuStats();
    Completion complete(int levelmode, int levelid, int score, std::optional<int> nextlevel);

private:
    StoreFiles& files_;
};

}  // namespace pookle
