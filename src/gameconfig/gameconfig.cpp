/*
 * Ties settings, progress, platform offsets and the promotion document to one engine. A finished
 * level goes through UpdateLevelCompletion, which works out the next level here and leaves scoring
 * and unlocking to the progress store.
 */
#include "gameconfig/gameconfig.h"

#include <array>
#include <nlohmann/json.hpp>
#include <utility>

namespace pookle {
namespace {

struct PlatformOffsets {
    std::string_view platform;
    AdjOffsets offsets;
};

// At present every platform is content with the menu as it is laid out.
constexpr std::array platformOffsets{PlatformOffsets{"Android", {}},
                                     PlatformOffsets{"iPhone OS", {}}, PlatformOffsets{"Win", {}},
                                     PlatformOffsets{"Mac OS X", {}}};

}  // namespace

// Both stores keep a reference to files_, and files_ is built from engine_, so these members must
// stay declared in that order.
GameConfig::GameConfig(Engine& engine, int levelcount, std::string_view webHost)
    : engine_(engine), levelcount_(levelcount), appconfig_(webHost) {}

// With 50 levels, 49 gives 50, while 50 and -1 give nothing.
std::optional<int> GameConfig::HasNextLevel(int levelid) const {
    if (levelid < 0 || levelid >= levelcount_) return std::nullopt;
    return levelid + 1;
}

Completion GameConfig::UpdateLevelCompletion(int levelmode, int levelid, int score) {
    return progress_.complete(levelmode, levelid, score, HasNextLevel(levelid));
}

void GameConfig::setEnv() {
    for (const auto& [platform, offsets] : platformOffsets) {
        // A platform without a row keeps the offsets it had.
        if (platform == engine_.device.platformName()) adjoffsets_ = offsets;
    }
}

// Frees the former document, so a pointer from an earlier returnPromotion must not be used after
// this call.
void GameConfig::assignPromotion(nlohmann::json file) {
    promotion_ = std::make_shared<nlohmann::json>(std::move(file));
}

}  // namespace pookle
