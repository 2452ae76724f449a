/*
 * Cuts server text to a byte limit and then, step by step, to what the caller's test accepts. A
 * cut that would fall inside a UTF-8 character moves back to that character's start.
 */
#include "promo/servertext.h"

namespace pookle {
namespace {

constexpr std::size_t mostBytes = 400;

bool continuesCharacter(char byte) {
    // Continuation bytes have the form 10xxxxxx.
    return (static_cast<unsigned char>(byte) & 0xC0U) == 0x80U;
}

std::string_view wholeCharactersWithin(std::string_view text, std::size_t bytes) {
    while (bytes > 0 && bytes < text.size() && continuesCharacter(text[bytes])) --bytes;
    return text.substr(0, bytes);
}

}  // namespace

std::string_view cutShort(std::string_view text) {
    return wholeCharactersWithin(text, mostBytes);
}

std::string cutToFit(std::string_view text, const std::function<bool(std::string_view)>& fits) {
    text = cutShort(text);
    while (!text.empty() && !fits(text)) text = wholeCharactersWithin(text, text.size() - 1);
    return std::string(text);
}

}  // namespace pookle
