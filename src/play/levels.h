// The built-in level list.
#pragma once

#include "play/rules/levelrecord.h"

namespace pookle {

[[nodiscard]] const LevelList& levels();

}  // namespace pookle
