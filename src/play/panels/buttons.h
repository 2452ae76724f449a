// The play scene's buttons, and the promotion card on its panels.
#pragma once

#include <string>

#include "play/board/playfield.h"

namespace pookle {

// It grows while it is touched, and acts when the touch ends.
void makeButton(Engine& engine, const Handle<Node>& object, std::string id, Action exec);

// Pops the card in at this height of the panel, when there is a promotion to show.
void offerPromotion(Playfield& field, const Handle<Group>& panel, float y);

}  // namespace pookle
