// Pixels in memory, and the decoding of picture files into them.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "platform/sdl.h"

namespace pookle {

struct PixelSize {
    int width = 0;
    int height = 0;

    [[nodiscard]] constexpr std::int64_t area() const { return std::int64_t{width} * height; }
    friend constexpr bool operator==(PixelSize, PixelSize) = default;
};

// Red, green, blue and alpha bytes. The colours are multiplied by the alpha, so that filtering
// never drags the colour of a transparent pixel into an edge.
class Bitmap {
public:
    static constexpr int channels = 4;

    // Transparent.
    explicit Bitmap(PixelSize size);
    // From a surface of any format whose colours are not multiplied yet.
    explicit Bitmap(Surface straight);

    [[nodiscard]] PixelSize size() const { return {surface_->w, surface_->h}; }
    [[nodiscard]] std::span<std::uint8_t> row(int y) const;
    [[nodiscard]] SDL_Surface* surface() const { return surface_.get(); }

private:
    Surface surface_;
};

// The size that a PNG or JPEG file claims. Nothing for any other file, nor for a size that no
// picture of this game has: a few bytes from the network could ask for gigabytes.
[[nodiscard]] std::optional<PixelSize> pictureSize(std::string_view file);

[[nodiscard]] std::optional<Bitmap> decodePicture(std::string_view file);

}  // namespace pookle
