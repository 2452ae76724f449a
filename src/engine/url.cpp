/*
 * Finds the scheme of a link and escapes text byte by byte for use inside one.
 */
#include "engine/url.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/ascii.h"

namespace pookle {
namespace {

bool isAlphanumericOr(std::string_view marks, char c) {
    return ascii::isLetter(c) || ascii::isDigit(c) || marks.find(c) != std::string_view::npos;
}

}  // namespace

std::string urlScheme(std::string_view url) {
    const std::size_t colon = url.find(':');
    if (colon == std::string_view::npos || std::ranges::any_of(url, ascii::isControl)) return {};

    const std::string_view scheme = url.substr(0, colon);
    const auto allowed = [](char c) { return isAlphanumericOr("+-.", c); };
    // A colon was found, so front() exists; a link that begins with the colon fails the letter
    // test.
    if (!ascii::isLetter(url.front()) || !std::ranges::all_of(scheme, allowed)) return {};
    return ascii::lowered(scheme);
}

std::string percentEncoded(std::string_view text) {
    std::string encoded;
    for (const char c : text) {
        if (isAlphanumericOr("-._~", c)) {
            encoded += c;
        } else {
            // Without the cast a byte from 0x80 up could format as a negative number. A space
            // becomes %20, the byte E9 %E9.
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        }
    }
    return encoded;
}

}  // namespace pookle
