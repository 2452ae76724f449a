/*
 * Parses the built-in level text once, on first use.
 */
#include "play/levels.h"

#include "play/rules/levelchecks.h"

namespace pookle {

const LevelList& levels() {
    static const LevelList list = readLevels(
#include <levels.inc>
    );
    return list;
}

}  // namespace pookle
