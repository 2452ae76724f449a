/*
 * Turns counts and times into display text, working on the digits as a string so that their number
 * is not limited.
 */
#include "gameconfig/format.h"

#include <fmt/core.h>

#include <algorithm>

namespace pookle {

std::string comma_value(std::int64_t number) {
    return comma_value(std::to_string(number));
}

std::string comma_value(std::string_view number) {
    constexpr std::size_t groupSize = 3;
    const std::size_t first = number.starts_with('-') ? 1 : 0;
    std::size_t end = std::min(number.find_first_not_of("0123456789", first), number.size());

    std::string text(number);
    // Commas go in from the right, so earlier positions stay valid: "-50000" becomes "-50,000",
    // and "-500" is left alone.
    while (end > first + groupSize) {
        end -= groupSize;
        text.insert(end, 1, ',');
    }
    return text;
}

std::string FormatTime(int seconds) {
    const int time = std::max(seconds, 0);
    // Hours wrap at 100 to keep two digits, so 360000 seconds reads "00:00:00".
    return fmt::format("{:02}:{:02}:{:02}", time / 3600 % 100, time / 60 % 60, time % 60);
}

}  // namespace pookle
