/*
 * Turns a text into patches in two steps, each with its own cache. Layouts are kept in points, so
 * they hold for any resolution; the words in them are rendered in pixels and kept in the shared
 * texture cache.
 */
#include "platform/lettering.h"

#include <cmath>

namespace pookle {
namespace {

// Scores and clocks bring new texts for ever.
constexpr std::size_t mostLayouts = 512;
// Sizes that differ by less than this share of a pixel are rendered once.
constexpr float sizeStep = 0.125F;

}  // namespace

const TextLayout& Lettering::layout(std::string_view text, const TextStyle& style) {
    const std::size_t number = Fonts::numberOf(style.font);
    LayoutKey key{style.size, style.wrapWidth, style.align, number, text};
    if (const auto known = layouts_.find(key); known != layouts_.end()) return known->second;

    // The whole map is emptied at once, which ends the references handed out earlier.
    if (layouts_.size() == mostLayouts) layouts_.clear();
    const Font& font = fonts_[number];
    const TextMetrics metrics{font.lineHeight() * style.size,
                              [&](const auto& word) { return font.width(word) * style.size; }};
    return layouts_.emplace(std::move(key), layOut(text, style, metrics)).first->second;
}

std::span<const TextPatch> Lettering::patches(std::string_view text, const TextStyle& style,
                                              float pixelsPerPoint) {
    const std::size_t number = Fonts::numberOf(style.font);
    Font& font = fonts_[number];
    // The cache key holds whole steps, not a float. Size 24 at 1.3 pixels per point is 31.2
    // pixels, or 249.6 steps; 250 steps render at 31.25.
    const auto steps = static_cast<int>(std::lround(style.size * pixelsPerPoint / sizeStep));
    const float pixels = static_cast<float>(steps) * sizeStep;
    // Zero or up to a pixel upwards, to undo the rounding up in baseline().
    const Vec2 toBaseline{0, font.ascent() * pixels - font.baseline(pixels)};

    patches_.clear();
    if (pixels < 1) return patches_;
    for (const auto& [word, corner] : layout(text, style).pieces) {
        const TextureCache::Key key{
            .source = static_cast<std::uint32_t>(number), .size = {0, steps}, .word = word};
        auto patch = cache_.find(key);
        if (!patch) {
            if (const auto bitmap = font.render(word, pixels)) patch = cache_.add(key, *bitmap);
        }
        // A word that renders to nothing is left out.
        if (patch) patches_.push_back({*patch, corner * pixelsPerPoint + toBaseline});
    }
    return patches_;
}

}  // namespace pookle
