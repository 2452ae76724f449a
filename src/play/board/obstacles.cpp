/*
 * Makes the obstacles and deals out the hits that cleared cells give to those beside them.
 * hitneighbours walks the marked pieces and hitobstacle settles each hit: it sets the cell's mark,
 * and the outtype that startExit later turns into a motion. Marks must be set before hitneighbours
 * runs, because they decide who spreads hits and who takes one. Obstacles that grow in play also
 * raise the goal totals.
 */
#include "play/board/obstacles.h"

#include <utility>

#include "play/board/factory.h"
#include "play/board/soldiers.h"
#include "play/board/tiles.h"
#include "play/rules/points.h"

namespace pookle {
namespace {

constexpr std::array hitOrder{towards::left,  towards::upLeft,  towards::downLeft,
                              towards::right, towards::upRight, towards::downRight,
                              towards::down,  towards::up};

void hitCrate(Playfield& field, Piece& crate) {
    field.play(field.edition.crateHit);
    shadetile(field.board[crate.index].tile, layersOfCrate);
    crate.outtype = OutType::twirl;
}

void hitFlower(Playfield& field, Piece& flower) {
    field.award(points::flower);
    field.play(field.edition.flowerHit);
    flower.outtype = OutType::balloonpop;
}

void thaw(Playfield& field, Piece& piece) {
    field.play(Cue::crushice);
    // The flag goes at once while the outtype stays behind, and that is how spreadsHits still
    // knows the piece as just thawed.
    piece.outtype = OutType::freeze;
    piece.isfrozen = false;
    field.goalChanged(Goal::frozen);
}

// It swells, and comes back hatched one step further.
void hatch(Playfield& field, Piece& chick) {
    field.play(Cue::winding);
    if (const auto look = field.edition.looks.chickIsHit) look(field, chick);
    field.move(chick.view)
        .to({.scale = 2.5F}, 150ms)
        .then([&field, cell = chick.index, hits = chick.isworm - 1, busy = field.busy.hold()] {
            const auto view = putchick(field, cell, hits).view;
            view->setScale(2.5F);
            field.move(view).wait(150ms).to({.scale = 1}, 150ms).holding(busy);
        });
}

void freeChick(Playfield& field, Piece& chick) {
    chick.isworm = 0;
    field.animate.animateworm(chick.view, field.boardconfig.piece);
}

void hitobstacle(Playfield& field, Piece& piece) {
    // A chick with two hits left stays and comes back with one; with one left it is marked for
    // removal and freed.
    const bool stays = piece.issoldier() || piece.isworm > 1;
    // Set before the test for immunity, so a blast's mark on an obstacle that stays is wiped even
    // when the hit itself no longer counts.
    field.matchmarks[piece.index] = stays ? Mark::none : Mark::remove;
    // Several cleared cells can touch the same obstacle; the first hit sets the flag and the
    // others stop here.
    if (std::exchange(piece.isimmune, true)) return;

    if (piece.istwirl) return hitCrate(field, piece);
    if (piece.isicing) return hitFlower(field, piece);
    if (piece.isfrozen) return thaw(field, piece);
    if (piece.issoldier()) return hitStrap(field, piece);
    stays ? hatch(field, piece) : freeChick(field, piece);
}

// A thawed piece is marked remove but is set free on its cell, so it must not hit its neighbours
// as a cleared one does.
bool spreadsHits(const Playfield& field, const Piece& piece) {
    return field.matchmarks[piece.index] == Mark::remove && !piece.isobstacle() &&
           piece.outtype != OutType::freeze;
}

}  // namespace

Piece& putcrate(Playfield& field, Cell cell) {
    return createcandy(field, cell, {.ctypeid = code::fixed, .istwirl = true});
}

Piece& putflower(Playfield& field, Cell cell) {
    return createcandy(field, cell, {.ctypeid = code::fixed, .isicing = true});
}

Piece& putchick(Playfield& field, Cell cell, int hits) {
    return createcandy(field, cell, {.ctypeid = code::fixed, .isworm = hits});
}

Piece& putnet(Playfield& field, Cell cell) {
    Piece& piece = field.pieceAt(cell);
    piece.islock = true;
    piece.overlay = piece.view->addImage("movingimg/net2.png", field.boardconfig.tile.grown(3));
    return piece;
}

Piece& freezecell(Playfield& field, Cell cell) {
    Piece& piece = field.pieceAt(cell);
    piece.isfrozen = true;
    piece.overlay = piece.view->addImage("movingimg/icecube2.png", field.boardconfig.tile.grown(3));
    piece.overlay->rotation = 90 * field.engine.random.amount(1, 4);
    piece.overlay->alpha = faint;
    // All of it hangs on the ice, so a thaw calls off what has not yet begun.
    field.move(piece.overlay)
        .to({.alpha = 1}, 1000ms)
        .then([&field, image = piece.image] { field.move(image).to({.scale = 0.8F}, 1000ms); })
        .to({.scale = 0.9F}, 1000ms);
    return piece;
}

// The totals grow with the obstacle, so that the goal still matches what there is to clear. A
// crate counts as its layers of pulp, the same number that hitCrate takes from the tile; a flower,
// the default, adds nothing.
Piece& growObstacle(Playfield& field, Cell cell, MysteryItem item) {
    PerGoal<int>& totals = field.levelstatus.totals;
    switch (item) {
        case MysteryItem::CRATE: totals[Goal::pulp] += layersOfCrate; return putcrate(field, cell);
        case MysteryItem::WORM:
            ++totals[Goal::chick];
            return putchick(field, cell, field.edition.wormmax);
        case MysteryItem::LOCK:
            ++totals[Goal::net];
            // The cell's tile takes a hit, and a new piece of the same colour replaces the old
            // one, so the net goes on a piece without its former contents.
            hitpulp(field, cell);
            createcandy(field, cell, {.ctypeid = field.pieceAt(cell).ctypeid});
            return putnet(field, cell);
        default: return putflower(field, cell);
    }
}

void hitneighbours(Playfield& field) {
    // Both passes walk this one list, taken before the first hit.
    const auto pieces = field.board.pieces();
    for (const PiecePtr& piece : pieces) {
        if (!spreadsHits(field, *piece)) continue;
        for (const Step step : hitOrder) {
            const Cell cell = field.board.layout().neighbour(piece->index, step);
            if (cell == 0) continue;
            const PiecePtr& other = field.board[cell].candy;
            if (other && other->isobstacle()) hitobstacle(field, *other);
        }
    }

    // A blast can mark an obstacle that no cleared cell touches. It takes its ordinary hit.
    for (const PiecePtr& piece : pieces) {
        // Obstacles hit in the first pass can come by here again; isimmune keeps them from a
        // second hit.
        if (field.matchmarks[piece->index] == Mark::remove && piece->isobstacle()) {
            hitobstacle(field, *piece);
        }
    }
}

}  // namespace pookle
