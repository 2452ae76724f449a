// Reading and writing the parts of a URL.
#pragma once

#include <string>
#include <string_view>

namespace pookle {

// The link's scheme in lower case. Empty when it has none, or holds a control character.
[[nodiscard]] std::string urlScheme(std::string_view url);

// The text as one path segment or query value.
[[nodiscard]] std::string percentEncoded(std::string_view text);

}  // namespace pookle
