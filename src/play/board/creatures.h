// What the pest and the ice crawler share: a frame that counts their hits, and their prey.
#pragma once

#include "play/board/playfield.h"

namespace pookle {

// Starts a creature's look: the group for its frame, and its turn on arrival.
Handle<Group> addCreatureFrame(Playfield& field, Piece& piece);

// Shows the hits left. With one left the creature fires when it is next marked.
void updatePestDisplay(Piece& piece);

// A hit that the creature survives.
void woundCreature(Playfield& field, Piece& piece);

// The cells that a creature may go for: plain pieces that do not close the carrots' way out.
[[nodiscard]] Cells plainTargets(const Playfield& field);
// Those that the ice crawler may freeze.
[[nodiscard]] Cells freezeTargets(const Playfield& field);
// An ice crawler lives, and its next countdown will freeze something.
[[nodiscard]] bool crawlerCanFreeze(const Playfield& field);

}  // namespace pookle
