/*
 * Stands in for drawing services: picture names become catalogue numbers, and text sizes follow
 * from character counts and fixed ratios, so they do not depend on installed fonts.
 */
#include "headless/graphics.h"

#include <algorithm>
#include <cmath>

namespace pookle {
namespace {

// As shares of the font size, near those of the game's main font.
constexpr float letterWidth = 0.42F;
constexpr float lineHeight = 1.2F;

}  // namespace

const std::string& HeadlessGraphics::nameOf(PictureId picture) const {
    return pictures_.nameOf(static_cast<std::uint32_t>(picture));
}

PictureId HeadlessGraphics::picture(std::string_view name) {
    return PictureId{pictures_.enter(name)};
}

std::optional<PictureId> HeadlessGraphics::documentPicture(std::string_view name) {
    // Missing and empty documents are treated alike, and neither enters the catalogue or its
    // missing list.
    if (files_.read(Directory::documents, name).value_or("").empty()) return std::nullopt;
    return PictureId{pictures_.enter(name, Directory::documents)};
}

// At size 10, "ab" over "cde" measures 12.6 by 24 without wrapping. With a wrap width of 10 the
// second line takes two rows, which gives 10 by 36.
Size HeadlessGraphics::measure(std::string_view text, const TextStyle& style) {
    const bool wraps = style.wrapWidth > 0;
    float widest = 0;
    float rows = 0;
    // The bound includes text.size(), so empty text and a final newline each still yield a row.
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const float width = static_cast<float>(end - start) * letterWidth * style.size;
        widest = std::max(widest, width);
        // A blank line has no width and would round up to 0 rows, hence the minimum of 1.
        rows += wraps ? std::max(1.0F, std::ceil(width / style.wrapWidth)) : 1;
        start = end + 1;
    }
    return {wraps ? style.wrapWidth : widest, rows * lineHeight * style.size};
}

}  // namespace pookle
