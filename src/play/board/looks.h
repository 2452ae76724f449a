// The pictures and idle motions of the pieces.
#pragma once

#include "fx/pieceimages.h"
#include "play/board/playfield.h"

namespace pookle {

[[nodiscard]] PieceLooks liveLooks();

// Gives a new piece the picture that its contents call for.
void dress(Playfield& field, Piece& piece);

// Draws a piece's own picture in and up, to make room for what is put on it.
void makeRoom(Piece& piece, float scale, float lift = 0);

}  // namespace pookle
