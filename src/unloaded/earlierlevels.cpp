#include "unloaded/earlierlevels.h"

#include <algorithm>

#include "play/rules/levelchecks.h"

namespace pookle::unloaded {
namespace {

template <class Record>
std::vector<Record> readAs(std::string_view text) {
    const LevelList full = readLevels(text);
    return std::vector<Record>(full.begin(), full.end());
}

}  // namespace

std::vector<CopyRecord> levels_copy() {
    auto list = readAs<CopyRecord>(
#include <levels_copy.inc>
    );
    // This list names its pulp from the last cell to the first, which a drawing cannot show.
    for (CopyRecord& record : list) std::ranges::reverse(record.jelly);
    return list;
}

std::vector<OrigRecord> levels_orig() {
    return readAs<OrigRecord>(
#include <levels_orig.inc>
    );
}

std::vector<Copy2Record> levels_copy2() {
    return readAs<Copy2Record>(
#include <levels_copy2.inc>
    );
}

LevelList levels_copy3() {
    return readLevels(
#include <levels_copy3.inc>
    );
}

LevelList levels_backup() {
    return readLevels(
#include <levels_backup.inc>
    );
}

}  // namespace pookle::unloaded
