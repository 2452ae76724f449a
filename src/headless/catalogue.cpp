/*
 * Hands out numbers by order of first request: the first name gets 1, a second 2, and the first
 * name asked for again gets 1.
 */
#include "headless/catalogue.h"

namespace pookle {

std::uint32_t Catalogue::enter(std::string_view name, Directory directory) {
    if (const auto known = numbers_.find(name); known != numbers_.end()) return known->second;

    // Reached once for each name, so missing_ holds no duplicates.
    if (!files_.exists(directory, name)) missing_.emplace_back(name);
    // Taken before the name is appended, so that the number is its index in names_.
    const auto number = static_cast<std::uint32_t>(names_.size());
    names_.emplace_back(name);
    numbers_.emplace(name, number);
    return number;
}

}  // namespace pookle
