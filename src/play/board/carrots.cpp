/*
 * Puts carrots on the board and collects those that have reached the bottom. exitcarrots takes
 * each one off its cell and scores it at once, while jumpOff plays the departure on its own.
 */
#include "play/board/carrots.h"

#include "play/board/factory.h"
#include "play/board/tiles.h"
#include "play/rules/points.h"

namespace pookle {
namespace {

constexpr float outOfSight = 272;

// The board does not wait for this; the carrot has left its cell already.
void jumpOff(Playfield& field, const PiecePtr& carrot) {
    Random& random = field.engine.random;
    const auto view = carrot->view;
    field.animate.putstars(view, StarKind::star, 70);
    view->toFront();
    const float y = view->y - 100 - random.jitter(100);
    const float x = view->x + random.jitter(50);
    // The last step captures the pointer, which keeps the piece and its view alive after the board
    // and exitcarrots have let go of it.
    field.move(view)
        .to({.x = x, .y = y, .scale = 2, .rotation = 360}, 500ms)
        .to({.y = outOfSight, .scale = 2.5F, .rotation = 0}, 300ms)
        .then([carrot] { carrot->view.remove(); });
}

}  // namespace

void putcarrot(Playfield& field, Cell cell) {
    createcandy(field, cell, {.ctypeid = code::carrot});
}

bool exitcarrots(Playfield& field) {
    const Grid grid = field.board.grid();
    bool any = false;
    for (const Cell cell : bottomOf(grid)) {
        if (!grid[cell].iscarrot()) continue;
        any = true;
        // Leaves the cell without a piece, so the board is no longer full until something is put
        // there.
        const PiecePtr carrot = field.board.take(cell);
        field.goalChanged(Goal::carrot);
        field.award(points::carrot);
        field.play(Cue::wrapper);
        flashtile(field, cell);
        jumpOff(field, carrot);
    }
    return any;
}

}  // namespace pookle
