// The font files behind the game's font names: measuring words and rendering them.
#pragma once

#include <SDL_ttf.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/bitmap.h"

namespace pookle {

// Its measures are shares of a text's size, and so the same in every window.
class Font {
public:
    // The factor evens out how large different faces look at the same size.
    Font(const std::filesystem::path& file, float factor);

    [[nodiscard]] float lineHeight() const;
    [[nodiscard]] float ascent() const;
    [[nodiscard]] float width(const std::string& word) const;

    // In white, with the baseline `baseline(pixels)` from the top; nothing if it takes no room.
    [[nodiscard]] std::optional<Bitmap> render(const std::string& word, float pixels);
    [[nodiscard]] float baseline(float pixels) const;

private:
    using Face = Owned<TTF_Font, TTF_CloseFont>;

    float factor_;
    Face ruler_;
    Face pen_;
    float penPixels_ = 0;
};

class Fonts {
public:
    // Throws when a font is missing from the folder.
    explicit Fonts(const std::filesystem::path& folder);

    // Any unknown name has the number of the first font.
    [[nodiscard]] static std::size_t numberOf(std::string_view name);
    [[nodiscard]] Font& operator[](std::size_t number) { return fonts_[number]; }

private:
    struct Library {
        Library();
        Library(const Library&) = delete;
        Library& operator=(const Library&) = delete;
        ~Library();
    };

    Library library_;
    std::vector<Font> fonts_;
};

}  // namespace pookle
