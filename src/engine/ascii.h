// Character tests that no locale changes, for names and links that come from outside.
#pragma once

#include <string>
#include <string_view>

namespace pookle::ascii {

[[nodiscard]] constexpr bool isUpper(char c) {
    return c >= 'A' && c <= 'Z';
}

[[nodiscard]] constexpr bool isLetter(char c) {
    return isUpper(c) || (c >= 'a' && c <= 'z');
}

[[nodiscard]] constexpr bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

[[nodiscard]] constexpr bool isControl(char c) {
    return static_cast<unsigned char>(c) < ' ' || c == '\x7f';
}

[[nodiscard]] inline std::string lowered(std::string_view text) {
    std::string result(text);
    for (char& c : result) {
        if (isUpper(c)) c = static_cast<char>(c - 'A' + 'a');
    }
    return result;
}

}  // namespace pookle::ascii
