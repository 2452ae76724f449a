// Gravity and refill.
#pragma once

#include "play/board/playfield.h"

namespace pookle {

// Lets every piece fall as far as it can, past holes, and drops new ones into what stays empty.
void docascade(Playfield& field);

}  // namespace pookle
