// The one place that every component reaches: configuration, settings and progress.
#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "engine/engine.h"
#include "gameconfig/appconfig.h"
#include "gameconfig/progressstore.h"
#include "gameconfig/settingsstore.h"

namespace pookle {

// How far a platform shifts the main menu's controls.
struct AdjOffsets {
    float menu_x = 0;
    float dot_x = 0;
    float menu_y = 0;
};

class GameConfig {
public:
    // An empty web host leaves the maker's.
    GameConfig(Engine& engine, int levelcount, std::string_view webHost = {});
    GameConfig(const GameConfig&) = delete;
    GameConfig& operator=(const GameConfig&) = delete;

    [[nodiscard]] AppConfig& getAppConfig() { return appconfig_; }
    [[nodiscard]] const AppConfig& getAppConfig() const { return appconfig_; }

    // Reads the stored settings into the table; the sound player's `checksound` applies them.
    void openSettings() { settings_.loadSettings(appconfig_); }
    void saveSettings() { settings_.saveSettings(appconfig_); }

    // Reads the file afresh. Modes count from 1 to 5, levels from 1.
    [[nodiscard]] LevelMenuStats getGamelevels() { return progress_.openLevelMenuStats(); }
    [[nodiscard]] std::optional<int> HasNextLevel(int levelid) const;
    // Keeps a better score and unlocks the next level of the mode.
    Completion UpdateLevelCompletion(int levelmode, int levelid, int score);
    // Writes what the documents folder refused before, now that the game closes.
    void writeUnsaved() { files_.writeUnsaved(); }

    // True on the limited device.
    [[nodiscard]] bool nosfx() const { return appconfig_.device == appconfig_.limitedanim; }
    [[nodiscard]] bool nosoundpitch() const { return nosfx(); }

    [[nodiscard]] const AdjOffsets& getAdj() const { return adjoffsets_; }
    void setEnv();

    // Blocks for 3 s at most.
    [[nodiscard]] bool testNetworkConnection() { return engine_.network.probe(); }

    void assignPromotion(nlohmann::json file);
    // The whole promotion file; null before the first good fetch.
    [[nodiscard]] const nlohmann::json* returnPromotion() const { return promotion_.get(); }

private:
    Engine& engine_;
    int levelcount_;
    AppConfig appconfig_;
    AdjOffsets adjoffsets_;
    StoreFiles files_{engine_.files};
    SettingsStore settings_{files_};
    ProgressStore progress_{files_};
    std::shared_ptr<const nlohmann::json> promotion_;
};

}  // namespace pookle
