// Ownership of SDL's objects, and its failures as exceptions.
#pragma once

#include <SDL.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace pookle {

template <auto Free>
struct FreeWith {
    void operator()(auto* object) const {
        Free(object);  // NOLINT(cppcoreguidelines-no-malloc): this is the owner
    }
};

template <class T, auto Free>
using Owned = std::unique_ptr<T, FreeWith<Free>>;

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;

// A failure that the game cannot go on from, with SDL's own words for the reason.
class SdlError : public std::runtime_error {
public:
    explicit SdlError(const std::string& what) : std::runtime_error(what + ": " + SDL_GetError()) {}
};

}  // namespace pookle
