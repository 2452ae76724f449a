/*
 * Completes the shared edition as the older scene: a count-up percentage of 20, a memory read-out
 * without texture size, and falls that bounce on landing.
 */
#include "unloaded/level_copy.h"

#include "unloaded/earlierscene.h"

namespace pookle::unloaded {

Edition level_copy() {
    Edition edition = earlierEdition();
    edition.countupPercent = 20;
    edition.debug.memory = {.fontSize = 15, .showsTextureSize = false};
    edition.looks.fall = [](Playfield& field, Piece& piece, float y, bool /*isNew*/) {
        return bounceDown(field, piece, y, Easing::outBounce);
    };
    return edition;
}

}  // namespace pookle::unloaded
