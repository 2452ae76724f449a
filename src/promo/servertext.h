// Text from the promotion server can be of any length; the room for it is not.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace pookle {

// As much of the UTF-8 text's beginning as any place in the game could show.
[[nodiscard]] std::string_view cutShort(std::string_view text);

// The longest beginning of that which also passes the test.
[[nodiscard]] std::string cutToFit(std::string_view text,
                                   const std::function<bool(std::string_view)>& fits);

}  // namespace pookle
