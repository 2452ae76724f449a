// The player's four settings in "settings.json".
#pragma once

#include <memory>

#include "gameconfig/appconfig.h"
#include "gameconfig/storefiles.h"

namespace pookle {

class SettingsStore {
public:
    static constexpr const char* fileName = "settings.json";

    explicit SettingsStore(StoreFiles& files);
    ~SettingsStore();

    void loadSettings(AppConfig& appconfig);
    void saveSettings(const AppConfig& appconfig);

private:
    StoreFiles& files_;
    // Held whole, so that keys we do not know survive a save.
    std::unique_ptr<nlohmann::json> settingsrecord_;
};

}  // namespace pookle
