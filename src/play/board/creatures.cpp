/*
 * Holds what the pest and the ice crawler share: the frame, the display of remaining hits, the
 * loss of a hit, and the choice of cells to strike. Wounding a creature lowers its count and
 * refreshes the display, which also arms its final blast.
 */
#include "play/board/creatures.h"

#include <algorithm>
#include <string>

#include "play/rules/points.h"

namespace pookle {

Handle<Group> addCreatureFrame(Playfield& field, Piece& piece) {
    auto frame = piece.view->addGroup({0, -2});
    piece.overlay = frame;
    field.move(piece.view).to({.rotation = 360}, 1250ms);
    return frame;
}

void updatePestDisplay(Piece& piece) {
    // Each kind keeps its hits in its own field, so the larger of the two is the one to show.
    const int hits = std::max(piece.ispest, piece.iscrawler);
    piece.hits->setText(std::to_string(hits));
    // Marked for removal in this state, the creature makes chainit clear its row, its column and
    // the cells around it.
    if (hits == 1) piece.special = Special::lastHit;
}

void woundCreature(Playfield& field, Piece& piece) {
    field.award(points::creatureHit);
    --(piece.ispest > 0 ? piece.ispest : piece.iscrawler);
    updatePestDisplay(piece);
    // Reset first, or a second hit would find the frame at 360 already and not turn it.
    piece.overlay->rotation = 0;
    field.move(piece.overlay).to({.rotation = 360}, 500ms);
    field.play(Cue::scrapeturn);
}

Cells plainTargets(const Playfield& field) {
    const Grid grid = field.board.grid();
    // When the level lists any `ing`, the lowest cells are spared, which are the ones where
    // exitcarrots collects.
    const Cells wayOut = field.currentlevel.ing.empty() ? Cells() : bottomOf(grid);
    Cells targets;
    for (Cell cell = 1; cell <= grid.layout().size(); ++cell) {
        if (grid[cell].isplain() && !lists(wayOut, cell)) {
            targets.push_back(cell);
        }
    }
    return targets;
}

Cells freezeTargets(const Playfield& field) {
    Cells targets = plainTargets(field);
    for (const Cell cell : field.currentlevel.crawler.exclude) std::erase(targets, cell);
    return targets;
}

bool crawlerCanFreeze(const Playfield& field) {
    const auto pieces = field.board.pieces();
    const bool lives =
        std::ranges::any_of(pieces, [](const PiecePtr& piece) { return piece->iscrawler > 0; });
    // A living crawler is not enough: the level must allow at least one freeze and a target must
    // be left after the exclusions.
    return lives && field.currentlevel.maxfreeze > 0 && !freezeTargets(field).empty();
}

}  // namespace pookle
