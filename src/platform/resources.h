// Finds the game's resources from where the executable lies, whatever the working directory is.
#pragma once

#include <filesystem>

namespace pookle {

// Throws when they are neither in an installed prefix nor in a build tree.
[[nodiscard]] std::filesystem::path findResources();

}  // namespace pookle
