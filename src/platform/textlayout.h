// Breaks a text into lines, and into the pieces that are rendered one by one.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/services.h"

namespace pookle {

// A piece is a word or a single digit, so that a counter needs ten pictures whatever it shows.
struct TextLayout {
    struct Piece {
        std::string text;
        Vec2 corner;
    };

    Size size;
    std::vector<Piece> pieces;
};

// The measures of a font at the text's size.
struct TextMetrics {
    float lineHeight = 0;
    std::function<float(const std::string&)> width;
};

// A word too long for the box is broken anywhere. What is not UTF-8 shows as question marks.
[[nodiscard]] TextLayout layOut(std::string_view text, const TextStyle& style,
                                const TextMetrics& metrics);

}  // namespace pookle
