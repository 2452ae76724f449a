// The game's fonts, by name.
#pragma once

#include <array>

namespace pookle {

namespace fonts {
inline constexpr const char* numbers = "Rockwell";                  // Counters and goal values.
inline constexpr const char* condensed = "Gill Sans MT Condensed";  // Small print.
inline constexpr const char* ui = "Funky Pookle";                   // Everything else.
}  // namespace fonts

using FontList = std::array<const char*, 5>;

[[nodiscard]] constexpr FontList getfont() {
    return {fonts::numbers, "Architects Daughter", fonts::condensed, fonts::ui,
            "Wolf's Bane II Academy"};
}

}  // namespace pookle
