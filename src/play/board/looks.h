// The pictures and idle motions of the pieces.
#pragma once

#include <string>
#include <string_view>

#include "play/board/playfield.h"

namespace pookle {

[[nodiscard]] PieceLooks liveLooks();

// Gives a new piece the picture that its contents call for.
void dress(Playfield& field, Piece& piece);

// The picture of a colour; the suffix picks one of its variants.
[[nodiscard]] std::string candyImage(char colour, std::string_view suffix = {});
[[nodiscard]] std::string eggImage(char colour);

// Draws a piece's own picture in and up, to make room for what is put on it.
void makeRoom(Piece& piece, float scale, float lift = 0);

}  // namespace pookle
