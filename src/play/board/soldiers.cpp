/*
 * Builds toy soldiers and takes them apart strap by strap. One soldier is three pieces on
 * consecutive cells, numbered downwards from the head; the head's piece owns the whole figure, and
 * each part counts its own straps. hitStrap finds the head from the part that was hit, and
 * releasesoldier checks all three parts after each strap.
 */
#include "play/board/soldiers.h"

#include <algorithm>
#include <cmath>

#include "play/board/blasts.h"
#include "play/board/factory.h"
#include "play/rules/points.h"

namespace pookle {
namespace {

constexpr std::array parts{SoldierPart::head, SoldierPart::middle, SoldierPart::foot};
constexpr std::array<float, 4> strapHeights{-15, -6, 3, 12};

Cell headOf(const Piece& part) {
    // With the head on cell 30, the foot is on 28 and third in `parts`, so 28 + 2 gives 30. The
    // piece must still be part of a soldier.
    return part.index + static_cast<int>(std::ranges::find(parts, part.soldier) - parts.begin());
}

void drawFigure(Playfield& field, Piece& head) {
    const Size tile = field.boardconfig.tile;
    // For a tile 40 high the figure is 125 high and its bottom lies at 105, so its top is at -20,
    // the upper edge of the head's cell.
    const auto figure =
        head.view->addImage("movingimg/nutcracker.png", {tile.width + 2, 3 * tile.height + 5},
                            {0, 2.5F * tile.height + 5});
    figure->anchor.y = 1;
    Engine& engine = field.engine;
    figure->lightuptimer = engine.every(100ms * engine.random.upTo(3), [&engine, figure] {
        // Swings between 1.04 and 1.06. With the anchor at the feet, it is the top that moves.
        figure->yScale = static_cast<float>(1.05 + 0.01 * std::cos(2.2 * inSeconds(engine.now())));
    });
    head.image = figure;
}

void drawStraps(const Playfield& field, Piece& part) {
    const auto straps = part.view->addGroup();
    for (const float y : strapHeights) {
        const Size size{field.boardconfig.tile.width + 5, 8};
        straps->addImage("movingimg/lubid2.png", size, {0, y})->alpha = 0.9F;
    }
    part.overlay = straps;
}

void releasesoldier(Playfield& field, Cell head) {
    const std::array cells{head, head - 1, head - 2};
    const auto isTied = [&](Cell cell) { return field.pieceAt(cell).isnutcracker > 0; };
    if (std::ranges::any_of(cells, isTied)) return;

    field.play(Cue::march);
    field.play(Cue::glitter);
    field.pieceAt(head).image->isVisible = false;
    field.animate.marchNutcracker(field.pieceAt(head).view);
    // Must come before the column is cleared, so that these cells no longer count as parts of a
    // soldier.
    for (const Cell cell : cells) field.pieceAt(cell).soldier = SoldierPart::none;
    clearcolumn(field, head);  // Which now takes his own three cells too.
    field.award(points::soldier);
    field.goalChanged(Goal::soldier);
}

}  // namespace

// The two cells below the head must be in the same column, since the parts are placed by counting
// the cell down.
void putsoldier(Playfield& field, Cell head) {
    Cell cell = head;
    for (const SoldierPart which : parts) {
        Piece& part = createcandy(field, cell--,
                                  {.ctypeid = code::fixed,
                                   .isnutcracker = static_cast<int>(strapHeights.size()),
                                   .soldier = which});
        if (which == SoldierPart::head) drawFigure(field, part);
        drawStraps(field, part);
    }
}

void hitStrap(Playfield& field, Piece& part) {
    const Cell head = headOf(part);
    field.play(Cue::netout);
    // Lowered first, as the new count is also the index of the last strap: from 4 to 3 removes
    // child 3, the lowest. The part must have a strap left.
    --part.isnutcracker;
    part.overlay.as<Group>()->child(static_cast<std::size_t>(part.isnutcracker)).remove();
    field.animate.doNutPieceOut(part.view);
    field.animate.shakeme(field.pieceAt(head).image, 10, 10ms);
    field.award(points::strap);
    releasesoldier(field, head);
}

}  // namespace pookle
