// Text from outside the game can be of any length; the room for it is not.
#pragma once

#include <string>
#include <string_view>

#include "engine/services.h"

namespace pookle {

[[nodiscard]] bool textFits(Graphics& graphics, std::string_view text, const TextStyle& style,
                            Size room);

// The whole UTF-8 text if it fits, else a beginning of it that does, with an ellipsis.
[[nodiscard]] std::string cutToFit(Graphics& graphics, std::string_view text,
                                   const TextStyle& style, Size room);

}  // namespace pookle
