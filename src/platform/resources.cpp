/*
 * Looks for the resources in two folders placed relative to the executable and takes the first
 * that holds a `fonts` directory.
 */
#include "platform/resources.h"

#include <fmt/core.h>

#include "platform/sdl.h"

namespace pookle {

std::filesystem::path findResources() {
    const Owned<char, SDL_free> base(SDL_GetBasePath());
    if (!base) throw SdlError("cannot tell where the program lies");
    const std::filesystem::path home = base.get();
    const auto built = home / "assets";
    const auto installed = (home / "../share/pooklehops").lexically_normal();
    // With the program in /usr/bin, the second candidate is /usr/share/pooklehops.
    for (const auto& folder : {built, installed}) {
        if (std::filesystem::is_directory(folder / "fonts")) return folder;
    }
    throw std::runtime_error(
        fmt::format("cannot find the resources in {} or {}", installed.string(), built.string()));
}

}  // namespace pookle
