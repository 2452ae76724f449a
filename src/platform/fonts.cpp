/*
 * Opens each font file twice: one face, unhinted and at a large fixed size, measures words, and
 * the other, lightly hinted, is resized to render them. Measures come back as shares of the text's
 * size with the font's factor already applied, so a caller multiplies them by the size it uses. A
 * font's number is its row in the table and also its place in the vector that the constructor
 * fills.
 */
#include "platform/fonts.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace pookle {
namespace {

struct FontFile {
    std::string_view name;
    std::string_view file;
    float factor;
};

// At 0.92 the longest captions fit into their bars.
constexpr std::array<FontFile, 3> fontFiles{{
    {"Funky Pookle", "Dosis-Bold.otf", 0.92F},
    {"Rockwell", "RobotoSlab-Bold.otf", 1},
    {"Gill Sans MT Condensed", "YanoneKaffeesatz-Medium.otf", 1},
}};

// So large that whole pixels measure finely enough.
constexpr int rulerPixels = 1000;
// Font sizes are whole points of 1/72 inch; at this resolution a point is an eighth of a pixel.
constexpr unsigned penDotsPerInch = 9;
constexpr float penPointsPerPixel = 72.0F / penDotsPerInch;

TTF_Font* open(const std::filesystem::path& file, int hinting) {
    TTF_Font* face = TTF_OpenFont(file.c_str(), rulerPixels);
    if (face == nullptr) throw SdlError("cannot open the font " + file.string());
    TTF_SetFontHinting(face, hinting);
    return face;
}

}  // namespace

Font::Font(const std::filesystem::path& file, float factor)
    : factor_(factor),
      ruler_(open(file, TTF_HINTING_NONE)),
      pen_(open(file, TTF_HINTING_LIGHT_SUBPIXEL)) {}

float Font::lineHeight() const {
    return static_cast<float>(TTF_FontHeight(ruler_.get())) * factor_ / rulerPixels;
}

float Font::ascent() const {
    return static_cast<float>(TTF_FontAscent(ruler_.get())) * factor_ / rulerPixels;
}

float Font::width(const std::string& word) const {
    int pixels = 0;
    TTF_SizeUTF8(ruler_.get(), word.c_str(), &pixels, nullptr);
    return static_cast<float>(pixels) * factor_ / rulerPixels;
}

std::optional<Bitmap> Font::render(const std::string& word, float pixels) {
    // The pen keeps its last size, so it is set again only when another is asked for. 20 pixels at
    // a factor of 0.92 make 147.2, so 147 points or 18.375 pixels.
    if (std::exchange(penPixels_, pixels) != pixels) {
        const auto points = static_cast<int>(std::lround(pixels * factor_ * penPointsPerPixel));
        TTF_SetFontSizeDPI(pen_.get(), points, penDotsPerInch, penDotsPerInch);
    }
    Surface surface(TTF_RenderUTF8_Blended(pen_.get(), word.c_str(), {255, 255, 255, 255}));
    if (!surface) return std::nullopt;
    return Bitmap(std::move(surface));
}

// Rounded up to a whole row of pixels; Lettering::patches makes up for the difference.
float Font::baseline(float pixels) const {
    return std::ceil(ascent() * pixels);
}

// library_ is declared before fonts_, so this runs before the first face is opened, and TTF_Quit
// after the last is closed.
Fonts::Library::Library() {
    if (TTF_Init() != 0) throw SdlError("cannot start the font library");
}

Fonts::Library::~Library() {
    TTF_Quit();
}

Fonts::Fonts(const std::filesystem::path& folder) {
    for (const auto& [name, file, factor] : fontFiles) fonts_.emplace_back(folder / file, factor);
}

std::size_t Fonts::numberOf(std::string_view name) {
    const auto* found = std::ranges::find(fontFiles, name, &FontFile::name);
    return found != fontFiles.end() ? found - fontFiles.begin() : 0;
}

}  // namespace pookle
