// What is fixed before anything runs: how the content is shown, and which build this is.
#pragma once

#include <string_view>

#include "engine/engine.h"
#include "gameconfig/appconfig.h"

namespace pookle {

[[nodiscard]] constexpr ContentSettings contentSettingsFor(std::string_view model) {
    return model == limitedModel ? ContentSettings{.fps = 30, .antialias = false}
                                 : ContentSettings{.fps = 60, .antialias = true};
}

struct BuildMetadata {
    std::string_view appName;
    std::string_view version;  // The player sees `appversion` of the configuration table instead.
    std::string_view package;
    std::string_view mode;
    std::string_view build;
    std::string_view engineBuild;
};

inline constexpr BuildMetadata buildMetadata{.appName = gameTitle,
                                             .version = "3.0.0",
                                             .package = packageId,
                                             .mode = "release",
                                             .build = "2024.3708",
                                             .engineBuild = "2024.3708"};

}  // namespace pookle
