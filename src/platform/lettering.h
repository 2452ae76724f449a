// Texts as patches: laid out once in points, and rendered at the window's own resolution.
#pragma once

#include <map>
#include <span>
#include <tuple>
#include <vector>

#include "platform/fonts.h"
#include "platform/textlayout.h"
#include "platform/texturecache.h"

namespace pookle {

class Lettering {
public:
    Lettering(const std::filesystem::path& fontFolder, TextureCache& cache)
        : fonts_(fontFolder), cache_(cache) {}

    // Valid until the next call.
    const TextLayout& layout(std::string_view text, const TextStyle& style);
    std::span<const TextPatch> patches(std::string_view text, const TextStyle& style,
                                       float pixelsPerPoint);

private:
    // Size, wrapping width, alignment, font number and text.
    using LayoutKey = std::tuple<float, float, Align, std::size_t, std::string>;

    Fonts fonts_;
    TextureCache& cache_;
    std::map<LayoutKey, TextLayout> layouts_;
    std::vector<TextPatch> patches_;
};

}  // namespace pookle
