// Where the content area lies in a window: as large as fits, centred between black bars.
#pragma once

#include <algorithm>
#include <cmath>

#include "engine/geometry.h"
#include "platform/bitmap.h"

namespace pookle {

class Letterbox {
public:
    explicit Letterbox(PixelSize window)
        : window_(window),
          pixelsPerPoint_(std::min(static_cast<float>(window.width) / contentSize.width,
                                   static_cast<float>(window.height) / contentSize.height)) {}

    [[nodiscard]] float pixelsPerPoint() const { return pixelsPerPoint_; }

    [[nodiscard]] SDL_Rect area() const {
        const int width = static_cast<int>(std::lround(contentSize.width * pixelsPerPoint_));
        const int height = static_cast<int>(std::lround(contentSize.height * pixelsPerPoint_));
        return {(window_.width - width) / 2, (window_.height - height) / 2, width, height};
    }

    // The point at the given shares of the window's width and height.
    [[nodiscard]] Vec2 toContent(Vec2 shares) const {
        const Vec2 fromCentre{(shares.x - 0.5F) * static_cast<float>(window_.width),
                              (shares.y - 0.5F) * static_cast<float>(window_.height)};
        return contentCentre + fromCentre * (1 / pixelsPerPoint_);
    }

    friend bool operator==(const Letterbox&, const Letterbox&) = default;

private:
    PixelSize window_;
    float pixelsPerPoint_;
};

}  // namespace pookle
