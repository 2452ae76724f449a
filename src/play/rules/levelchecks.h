// What the rules cannot handle, and a level therefore never has.
#pragma once

#include <string_view>

#include "play/rules/levelrecord.h"

namespace pookle {

// Throws a BadLevel with the first reason why the record cannot be played in one of the modes.
void checkLevel(const LevelRecord& record);

// The levels of a text, all of them checked. Throws a LevelError.
[[nodiscard]] LevelList readLevels(std::string_view text);

}  // namespace pookle
