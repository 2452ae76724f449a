// Five earlier level lists, the oldest first. Each is the text file of its name.
#pragma once

#include <vector>

#include "unloaded/earlierrecord.h"

namespace pookle::unloaded {

[[nodiscard]] std::vector<CopyRecord> levels_copy();
[[nodiscard]] std::vector<OrigRecord> levels_orig();
[[nodiscard]] std::vector<Copy2Record> levels_copy2();
[[nodiscard]] LevelList levels_copy3();
[[nodiscard]] LevelList levels_backup();

}  // namespace pookle::unloaded
