// Numbers as the player reads them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace pookle {

// 50000 as "50,000".
[[nodiscard]] std::string comma_value(std::int64_t number);
// Groups the digits with which the text begins, after any minus sign, and leaves the rest alone.
[[nodiscard]] std::string comma_value(std::string_view number);

// 75 as "00:01:15". A negative time reads as none.
[[nodiscard]] std::string FormatTime(int seconds);

}  // namespace pookle
