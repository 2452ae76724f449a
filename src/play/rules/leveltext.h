// The text form of a level list: a few settings and a drawing for each level. docs/levels.md has
// the legend.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string_view>

#include "play/rules/levelrecord.h"

namespace pookle {

// What is wrong with a level, said where the level's number is not known.
class BadLevel : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Its message names the level, by its place in the list, and the reason.
class LevelError : public std::runtime_error {
public:
    LevelError(std::size_t levelid, std::string_view reason);
};

// Takes any bytes, and gives at least one record or throws a LevelError. Whether the records can
// be played is left to `readLevels`.
[[nodiscard]] LevelList parseLevels(std::string_view text);

}  // namespace pookle
