// The inks, text styles and plates that the screens have in common.
#pragma once

#include <string_view>

#include "engine/group.h"
#include "gameconfig/fonts.h"

namespace pookle {

namespace ink {
inline constexpr Color red{0.8F, 0, 0};
inline constexpr Color brown{0.35F, 0.19F, 0.07F};
inline constexpr Color navy{0.04F, 0.2F, 0.4F};
}  // namespace ink

[[nodiscard]] inline TextStyle plain(float size, Color color) {
    return {.font = fonts::ui, .size = size, .color = color};
}

[[nodiscard]] inline TextStyle embossed(float size, Color color, const char* font = fonts::ui) {
    return {.font = font, .size = size, .color = color, .embossed = true};
}

// The see-through plate under a line of text on a panel.
inline Handle<Image> addPlate(Group& group, std::string_view image, Size size, Vec2 at) {
    auto plate = group.addImage(image, size, at);
    plate->alpha = 0.7F;
    return plate;
}

// A plate that looks like a button; its picture is stored upside down.
inline void addBar(Group& group, std::string_view image, Size size, Vec2 at) {
    addPlate(group, image, size, at)->rotation = 180;
}

}  // namespace pookle
