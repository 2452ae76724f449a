// Finds room for rectangles in a square, by lining them up on shelves of like height.
#pragma once

#include <optional>
#include <vector>

#include "platform/bitmap.h"

namespace pookle {

class ShelfPacker {
public:
    explicit ShelfPacker(int side) : side_(side) {}

    [[nodiscard]] int side() const { return side_; }
    // The upper left corner; nothing when there is no room left.
    std::optional<SDL_Point> place(PixelSize size);

private:
    struct Shelf {
        int top = 0;
        int height = 0;
        int filled = 0;
    };

    int side_;
    std::vector<Shelf> shelves_;
};

}  // namespace pookle
