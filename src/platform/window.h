// The game's window, and SDL's video system for as long as it is open.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/bitmap.h"

namespace pookle {

struct WindowOptions {
    std::string title;
    std::filesystem::path icon;
    std::optional<PixelSize> size;  // By default 640 by 960, or what of that fits the display.
    bool hidden = false;            // For pictures that only a program looks at; needs no display.
};

// The largest size of the content's shape, up to two pixels a point, that fits into the room.
[[nodiscard]] PixelSize openingSize(PixelSize room);

class Window {
public:
    // Throws when there is no display.
    explicit Window(const WindowOptions& options);

    [[nodiscard]] SDL_Window* get() const { return window_.get(); }
    // In the units of mouse events, which on a dense display are larger than pixels.
    [[nodiscard]] PixelSize size() const;

private:
    struct Video {
        explicit Video(bool hidden);
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
        ~Video();
    };

    Video video_;
    Owned<SDL_Window, SDL_DestroyWindow> window_;
};

}  // namespace pookle
