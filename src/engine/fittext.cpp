/*
 * Measures text against a given room and shortens it by about a tenth at a time until it fits.
 */
#include "engine/fittext.h"

#include <algorithm>

namespace pookle {
namespace {

// More than the screen holds, so nothing longer needs measuring.
constexpr std::size_t longestText = 2000;

bool continuesCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0U) == 0x80U;
}

}  // namespace

bool textFits(Graphics& graphics, std::string_view text, const TextStyle& style, Size room) {
    if (text.size() > longestText) return false;
    const Size size = graphics.measure(text, style);
    return size.width <= room.width && size.height <= room.height;
}

std::string cutToFit(Graphics& graphics, std::string_view text, const TextStyle& style, Size room) {
    // One byte over the limit is kept, so that textFits still refuses a longer text and the loop
    // cuts it, first to 1800 bytes.
    std::size_t length = std::min(text.size(), longestText + 1);
    std::string shown(text.substr(0, length));
    while (length > 0 && !textFits(graphics, shown, style, room)) {
        // Rounding down always shortens, so the loop ends; at 0 the bare ellipsis is returned
        // unmeasured.
        length = length * 9 / 10;
        while (length > 0 && continuesCharacter(text[length])) --length;
        shown = std::string(text.substr(0, length)) + "...";
    }
    return shown;
}

}  // namespace pookle
