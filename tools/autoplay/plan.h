// One game to be played, and how it went. The same plan always has the same outcome.
#pragma once

#include <cstdint>
#include <string>

#include "engine/duration.h"
#include "play/rules/levelrecord.h"

namespace pookle::autoplay {

enum class SceneKind { live, copy, copy2 };

struct Plan {
    int level = 1;
    int mode = 1;
    std::uint64_t seed = 1;
    bool chaos = false;
    SceneKind scene = SceneKind::live;
    const LevelList* levels = nullptr;  // Null for the built-in list.
    bool limitedDevice = false;         // It goes without some of the looks that a turn waits for.
};

enum class Result { won, lost, left, broken };

struct Outcome {
    Result result = Result::left;
    int score = 0;  // Of a won level, with its bonuses.
    int moves = 0;
    Duration time{};    // From the entry to the result.
    std::string fault;  // Of a broken game: what went wrong, and the board.

    bool operator==(const Outcome&) const = default;
};

}  // namespace pookle::autoplay
