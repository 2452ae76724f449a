/*
 * Lays out texts with a simple measure, one unit a byte, and types the pieces into a grid of
 * characters, so that expected layouts can be read as plain lines. Dots stand where no piece was
 * placed.
 */
#include "platform/textlayout.h"

#include <gmock/gmock.h>

namespace pookle {
namespace {

using namespace std::string_literals;
using Lines = std::vector<std::string>;

// As a typewriter would put it on paper: every byte is one unit wide and high.
Lines typed(const std::string& text, const TextStyle& style) {
    const auto layout =
        layOut(text, style, {1, [](const auto& word) { return static_cast<float>(word.size()); }});
    Lines lines(static_cast<std::size_t>(layout.size.height),
                std::string(static_cast<std::size_t>(layout.size.width), '.'));
    for (const auto& [piece, corner] : layout.pieces) {
        // at() throws for a piece below the measured height.
        lines.at(static_cast<std::size_t>(corner.y))
            .replace(static_cast<std::size_t>(corner.x), piece.size(), piece);
    }
    return lines;
}

TEST(TextLayoutTest, BreaksAndAlignsLines) {
    struct Case {
        std::string text;
        TextStyle style;
        Lines lines;
    };
    // Blanks at a break vanish, and a word wider than the limit is cut: "bcdefgh" at 3 becomes
    // "bcd", "efg" and "h", which still has room for " i". Bytes that are not valid UTF-8 become
    // question marks; zero and tab become blanks.
    for (const auto& [text, style, lines] : std::vector<Case>{
             {"", {}, {""}},
             {" a  12b ", {}, {".a..12b."}},
             {"one\n\nthree", {.align = Align::right}, {"..one", ".....", "three"}},
             {"go on   and on", {.wrapWidth = 5}, {"go.on", "and..", "on..."}},
             {"a bcd efghi", {.wrapWidth = 7, .align = Align::centre}, {".a.bcd.", ".efghi."}},
             {"a bcdefgh i", {.wrapWidth = 3}, {"a..", "bcd", "efg", "h.i"}},
             {"é\xff\x80z\0\t\xe2\x82"s, {}, {"é??z..??"}},
         }) {
        EXPECT_EQ(typed(text, style), lines) << text;
    }
}

}  // namespace
}  // namespace pookle
