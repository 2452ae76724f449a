// The pictures of the pieces, which the board shows and the effects carry off.
#pragma once

#include <fmt/core.h>

#include <string>
#include <string_view>

namespace pookle {

// The suffix names a variant: "1" striped, "2" wrapped, "m" mystery, "b" pookle, "bb" in bloom.
[[nodiscard]] inline std::string candyImage(char colour, std::string_view suffix = "") {
    return fmt::format("movingimg/candy{}{}.png", colour, suffix);
}

[[nodiscard]] inline std::string eggImage(char colour) {
    return fmt::format("movingimg/egg{}.png", colour);
}

}  // namespace pookle
