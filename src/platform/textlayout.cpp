/*
 * Sets a text into positioned pieces. `layOut` cuts off one UTF-8 character at a time and gathers
 * a word until a space or line break hands it to the `Typesetter`, which fills the last of its
 * lines and opens a new one when the word does not fit. Alignment waits for `finish`, since
 * without a wrap width the box is as wide as its widest line.
 */
#include "platform/textlayout.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace pookle {
namespace {

// Longer words are set letter by letter, so that no piece outgrows a texture.
constexpr std::size_t longestPiece = 24;

bool isDigit(const std::string& letter) {
    return letter[0] >= '0' && letter[0] <= '9';
}

int leadingOnes(char byte) {
    return std::countl_one(static_cast<unsigned char>(byte));
}

// The text's first character, or one byte in place of what cannot be shown.
std::string_view firstLetter(std::string_view text) {
    // The leading ones of the first byte give the length: 0xC3 is 11000011 and starts a character
    // of two bytes.
    const std::size_t length = leadingOnes(text[0]);
    // A substitute is one byte long, like the byte it stands for, since the caller cuts off as
    // many bytes as it gets back. A tab thus becomes a space.
    if (length == 0) return text[0] < ' ' && text[0] != '\n' ? " " : text.substr(0, 1);
    const bool isWhole = length >= 2 && length <= std::min<std::size_t>(text.size(), 4) &&
                         std::ranges::all_of(text.substr(1, length - 1),
                                             [](char byte) { return leadingOnes(byte) == 1; });
    return isWhole ? text.substr(0, length) : "?";
}

std::vector<std::string> joinedIntoPieces(const std::vector<std::string>& letters) {
    if (letters.size() > longestPiece) return letters;
    std::vector<std::string> pieces;
    for (const auto& letter : letters) {
        // "Lv12" gives "Lv", "1" and "2".
        if (pieces.empty() || isDigit(letter) || isDigit(pieces.back())) pieces.emplace_back();
        pieces.back() += letter;
    }
    return pieces;
}

class Typesetter {
public:
    Typesetter(const TextStyle& style, const TextMetrics& metrics)
        : style_(style), metrics_(metrics), spaceWidth_(metrics.width(" ")) {}

    void addSpace() { spaces_ += spaceWidth_; }

    void addWord(const std::vector<std::string>& letters) {
        if (letters.empty()) return;
        const auto pieces = joinedIntoPieces(letters);
        float width = 0;
        for (const auto& piece : pieces) width += metrics_.width(piece);
        makeRoom(width);
        // With a wrap width of 100, a word of 130 has by now been given a fresh line, and is set
        // letter by letter from there.
        const bool mustBreak = wraps() && width > style_.wrapWidth;
        for (const auto& piece : mustBreak ? letters : pieces) {
            const float pieceWidth = metrics_.width(piece);
            if (mustBreak) makeRoom(pieceWidth);
            Line& line = lines_.back();
            line.width += std::exchange(spaces_, 0);
            line.pieces.push_back({piece, {line.width, 0}});
            line.width += pieceWidth;
        }
    }

    void breakLine() {
        lines_.emplace_back();
        spaces_ = 0;
    }

    TextLayout finish() {
        // Spaces at the end of a label make room for what stands after it.
        if (!wraps()) lines_.back().width += spaces_;
        const float widest = std::ranges::max(lines_, {}, &Line::width).width;
        TextLayout layout{.size = {wraps() ? style_.wrapWidth : widest, 0}};
        for (auto& line : lines_) {
            // `size.height` is the height of the lines so far, and thus this line's top.
            const Vec2 start{indent(layout.size.width - line.width), layout.size.height};
            for (auto& [text, corner] : line.pieces) {
                layout.pieces.push_back({std::move(text), start + corner});
            }
            layout.size.height += metrics_.lineHeight;
        }
        return layout;
    }

private:
    struct Line {
        std::vector<TextLayout::Piece> pieces;
        float width = 0;
    };

    [[nodiscard]] bool wraps() const { return style_.wrapWidth > 0; }

    // In a box of 100 a line of 60 has a slack of 40 and starts at 0, 20 or 40.
    [[nodiscard]] float indent(float slack) const {
        if (style_.align == Align::left) return 0;
        return style_.align == Align::centre ? slack / 2 : slack;
    }

    void makeRoom(float width) {
        if (!wraps() || lines_.back().width + spaces_ + width <= style_.wrapWidth) return;
        // On a line still empty a break would only leave a blank line, so the spaces go and the
        // piece stays, even if it is too wide.
        if (lines_.back().pieces.empty()) {
            spaces_ = 0;
        } else {
            breakLine();
        }
    }

    const TextStyle& style_;
    const TextMetrics& metrics_;
    float spaceWidth_;
    float spaces_ = 0;  // Since the last word; they vanish where a line wraps.
    // One line from the start, so that `back` is valid and an empty text is still one line high.
    std::vector<Line> lines_{1};
};

}  // namespace

TextLayout layOut(std::string_view text, const TextStyle& style, const TextMetrics& metrics) {
    Typesetter typesetter(style, metrics);
    std::vector<std::string> word;
    while (!text.empty()) {
        const std::string_view letter = firstLetter(text);
        text.remove_prefix(letter.size());
        if (letter != " " && letter != "\n") {
            word.emplace_back(letter);
            continue;
        }
        typesetter.addWord(std::exchange(word, {}));
        letter == " " ? typesetter.addSpace() : typesetter.breakLine();
    }
    typesetter.addWord(word);
    return typesetter.finish();
}

}  // namespace pookle
