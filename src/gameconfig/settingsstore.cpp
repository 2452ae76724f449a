/*
 * Moves the on and off settings between the app configuration and a JSON record, driven by one
 * table. Load before the first save: the record starts empty, so an earlier save would lose the
 * file's other keys.
 */
#include "gameconfig/settingsstore.h"

#include <array>
#include <nlohmann/json.hpp>

namespace pookle {
namespace {

struct Setting {
    const char* key;
    bool AppConfig::*field;
};

// Loading and saving both walk this table, so a new row is enough to store another flag.
constexpr std::array settings{
    Setting{"soundstate", &AppConfig::soundstate}, Setting{"musicstate", &AppConfig::musicstate},
    Setting{"bannerstate", &AppConfig::bannerstate}, Setting{"hintstate", &AppConfig::hintstate}};

}  // namespace

SettingsStore::SettingsStore(StoreFiles& files)
    : files_(files), settingsrecord_(std::make_unique<nlohmann::json>(nlohmann::json::object())) {}

// Defined here because the header only forward-declares the JSON type, and deleting the record
// needs it whole.
SettingsStore::~SettingsStore() = default;

void SettingsStore::loadSettings(AppConfig& appconfig) {
    nlohmann::json& record = *settingsrecord_;
    record = files_.read(fileName);
    for (const auto& [key, field] : settings) {
        // Only "off" turns a setting off; a missing key or another value leaves it on. Testing
        // contains first keeps the lookup from adding a null entry.
        appconfig.*field = !record.contains(key) || record[key] != "off";
    }
}

void SettingsStore::saveSettings(const AppConfig& appconfig) {
    nlohmann::json& record = *settingsrecord_;
    for (const auto& [key, field] : settings) record[key] = appconfig.*field ? "on" : "off";
    files_.write(fileName, record);
}

}  // namespace pookle
