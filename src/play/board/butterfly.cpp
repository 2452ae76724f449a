/*
 * Moves the butterfly from a removed piece to a new one in two steps. takeOff counts the skip and
 * notes in hovering_ whether another landing is due; movebutterfly later picks a perch at random
 * and clears the note.
 */
#include "play/board/butterfly.h"

namespace pookle {

Handle<Node> Butterfly::putbutterfly(Cell cell) {
    Piece& piece = field_.pieceAt(cell);
    piece.isparrot = true;
    return field_.edition.looks.butterfly(field_, piece);
}

void Butterfly::takeOff(const Piece& leaving) {
    const int skipsLeft = --field_.levelstatus.parrotcount;
    // With a count of 1 this skip leaves 0, so hovering_ stays false and later calls of
    // movebutterfly return at once.
    hovering_ = skipsLeft > 0;
    field_.animate.parrotout(field_.layers.butterflylayer, leaving.view, field_.boardconfig.piece,
                             skipsLeft);
    field_.goalChanged(Goal::butterfly);
}

void Butterfly::movebutterfly() {
    if (!hovering_) return;
    const Cells candidates = perches();
    if (candidates.empty()) return;

    // Cleared only once a perch is certain, so that an empty choice leaves the butterfly hovering.
    hovering_ = false;
    const Cell cell = field_.engine.random.pick(candidates);
    const auto perched = putbutterfly(cell);
    perched->isVisible = false;
    field_.animate.parrotin(field_.layers.butterflylayer, perched, field_.pieceAt(cell).view);
}

// Prefers the included cells, then any that are not excluded, then any plain piece at all.
// Exclusion is tested first, so a cell on both lists is not preferred.
Cells Butterfly::perches() const {
    const LevelRecord::Butterfly& parrot = field_.currentlevel.parrot;
    Cells eligible;
    Cells allowed;
    Cells preferred;
    for (const PiecePtr& piece : field_.board.pieces()) {
        if (!piece->isplain()) continue;
        eligible.push_back(piece->index);
        if (lists(parrot.exclude, piece->index)) continue;
        allowed.push_back(piece->index);
        if (lists(parrot.include, piece->index)) preferred.push_back(piece->index);
    }
    if (!preferred.empty()) return preferred;
    return allowed.empty() ? eligible : allowed;
}

}  // namespace pookle
