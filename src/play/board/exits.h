// The looks with which a marked piece leaves its cell, or is freed on it.
#pragma once

#include <optional>

#include "play/board/playfield.h"

namespace pookle {

// Starts the piece's look. Nothing when it has none and goes at once.
[[nodiscard]] std::optional<Transition> startExit(Playfield& field, Piece& piece);

}  // namespace pookle
