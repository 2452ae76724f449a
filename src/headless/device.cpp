/*
 * Derives a repeatable calendar from seed and clock, and records the links it is asked to open.
 */
#include "headless/device.h"

#include <algorithm>

namespace pookle {

std::int64_t HeadlessDevice::calendarSeconds() const {
    constexpr std::uint64_t secondsPerDay = 86'400;
    // Whole seconds: seed 2 after 5.9 s gives 2 * 86400 + 5 = 172805.
    return static_cast<std::int64_t>(seed_ * secondsPerDay + clock_() / 1s);
}

bool HeadlessDevice::openUrl(const std::string& url) {
    // Without a colon the whole text counts as the scheme.
    const std::string scheme = url.substr(0, url.find(':'));
    if (std::ranges::find(unhandledSchemes, scheme) != unhandledSchemes.end()) return false;
    openedUrls.push_back(url);
    return true;
}

}  // namespace pookle
