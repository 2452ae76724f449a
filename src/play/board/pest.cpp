/*
 * Runs the pest's cycle of countdown, flight and landing. putpest starts a timer on the piece;
 * when that runs out with the board at rest, move closes the old cell and starts the flight, and
 * arrive puts the pest on its target with a full countdown and the hits it had left.
 */
#include "play/board/pest.h"

#include "play/board/creatures.h"
#include "play/board/pestgauge.h"
#include "play/board/removal.h"
#include "play/board/tiles.h"
#include "play/rules/points.h"

namespace pookle {

void Pest::putpest(Cell cell, int hits) {
    Piece& pest = field_.pieceAt(cell);
    pest.ispest = hits;
    // Set before the gauge is built, which takes it as the full time: a countdown of 15 gives 150
    // ticks of 100 ms.
    pest.bombvalue = field_.currentlevel.pest.countdown * pestTicksPerSecond;
    const PestGauge fresh(field_, pest);
    updatePestDisplay(pest);

    countdowns_.start(pest, 1000ms / pestTicksPerSecond, [this, &pest, gauge = fresh]() mutable {
        if (field_.levelstatus.decided()) return;
        const bool counts = field_.noanimation();
        // Time stands still while a look holds the board. At zero the pest stays put, asking again
        // at each tick until the player could move.
        if (counts && pest.bombvalue > 0) --pest.bombvalue;
        gauge.show(pest, counts);
        if (pest.bombvalue == 0 && field_.awaitsMove()) move(pest.index);
    });
}

Cell Pest::pickpestcell() const {
    const Cells targets = plainTargets(field_);
    return targets.empty() ? 0 : field_.engine.random.pick(targets);
}

void Pest::move(Cell from) {
    // A shared copy, handed on to arrive, so that the piece and its view outlive the closing of
    // its cell.
    const PiecePtr pest = field_.board[from].candy;
    field_.play(Cue::scrape);
    hints_.stophint();
    pest->countdown.cancel();

    const Cell target = pickpestcell();
    std::optional<Vec2> destination;
    if (target != 0) {
        destination = field_.board[target].position;
        pest->image->isVisible = false;  // Eaten with the cell; the pest flies without it.
        setblackhole(field_, from);
    }
    flying_ = true;
    field_.animate.movePest(pest->view, destination,
                            [this, pest, target] { arrive(*pest, target); });
}

void Pest::arrive(const Piece& pest, Cell target) {
    flying_ = false;
    // Without a target, move has left the cell open, so it is closed here and the pest is gone for
    // good.
    setblackhole(field_, pest.index);
    pest.view.remove();
    if (target != 0) {
        putpest(target, pest.ispest);
        field_.play(Cue::pestland);
    }

    // Leaving its old piece behind sounds and scores like a hit, though it loses none.
    playMatchSound(field_);
    if (pest.ispest > 1) field_.award(points::creatureHit);
    hasMoved_();
}

}  // namespace pookle
