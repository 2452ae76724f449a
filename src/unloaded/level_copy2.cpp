/*
 * Completes the shared edition as the later scene: a count-up percentage of 40, a smaller read-out
 * with texture size, and falls that bounce at both ends.
 */
#include "unloaded/level_copy2.h"

#include "unloaded/earlierscene.h"

namespace pookle::unloaded {

Edition level_copy2() {
    Edition edition = earlierEdition();
    edition.countupPercent = 40;
    edition.debug.memory = {.fontSize = 11, .showsTextureSize = true};
    edition.looks.fall = [](Playfield& field, Piece& piece, float y, bool /*isNew*/) {
        return bounceDown(field, piece, y, Easing::inOutBounce);
    };
    return edition;
}

}  // namespace pookle::unloaded
