#include "platform/shelfpacker.h"

#include <algorithm>
#include <utility>

namespace pookle {

std::optional<SDL_Point> ShelfPacker::place(PixelSize size) {
    // A shelf is a little taller than its first rectangle, and takes none that leave much unused.
    const int roomyHeight = size.height + size.height / 8;
    auto shelf = std::ranges::find_if(shelves_, [&](const Shelf& candidate) {
        return candidate.height >= size.height && candidate.height <= size.height * 3 / 2 &&
               candidate.filled + size.width <= side_;
    });
    if (shelf == shelves_.end()) {
        const int top = shelves_.empty() ? 0 : shelves_.back().top + shelves_.back().height;
        if (size.width > side_ || top + roomyHeight > side_) return std::nullopt;
        shelf = shelves_.insert(shelf, {top, roomyHeight});
    }
    return SDL_Point{std::exchange(shelf->filled, shelf->filled + size.width), shelf->top};
}

}  // namespace pookle
