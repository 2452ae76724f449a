/*
 * Lays out a level's orbs and hands the orb key from one to the next. putorbs makes the orbs and
 * gives the key to the piece on the key's cell; when that piece leaves, passorbkey picks an orb at
 * random and flies a picture to it, and lightOrb then swaps the orb for a piece with the key. No
 * list of orbs is kept: those still standing are read from the board at each pass.
 */
#include "play/board/orbs.h"

#include "play/board/factory.h"
#include "play/board/looks.h"

namespace pookle {
namespace {

constexpr std::string_view orbImage = "movingimg/orb.png";

void putorbkey(Playfield& field, Piece& piece, bool isLast) {
    const Size tile = field.boardconfig.tile;
    piece.isorbkey = true;

    const auto orb = piece.view->addImage(orbImage, tile);
    field.animate.waddle(orb, orb);
    makeRoom(piece, 0.8F);
    piece.image->toFront();
    const auto glow = piece.view->addImage("movingimg/orb2.png", tile);
    glow->alpha = 0.3F;
    field.animate.spin(glow, glow, 5, 200ms);

    if (isLast) {
        field.animate.waddle(piece.image, piece.image);
        piece.special = Special::lastHit;
    }
}

// The orb on the cell turns into a piece of some colour that carries the key.
void lightOrb(Playfield& field, Cell cell, bool isLast) {
    // The particle needs the orb's view, so it comes before resetcell replaces the piece.
    field.animate.showParticle(field.pieceAt(cell).view, "berry");
    Piece& piece = resetcell(field, cell);
    putorbkey(field, piece, isLast);
    piece.view->setScale(0.01F);
    field.move(piece.view)
        .to({.scale = 1.5F}, 500ms)
        .to({.scale = 1}, 200ms)
        .holding(field.busy.hold());
}

}  // namespace

void putorbs(Playfield& field) {
    const LevelRecord::Orbs& orb = field.currentlevel.orb;
    if (orb.orbkey == 0) return;
    for (const Cell cell : orb.orbs) {
        createcandy(field, cell, {.ctypeid = code::fixed, .isorb = true});
    }
    putorbkey(field, field.pieceAt(orb.orbkey), orb.orbs.empty());
}

// `leaving` may be off its cell already, but its index still gives the place where the flight
// starts. The goal is reported even when no orb is left to take the key.
void passorbkey(Playfield& field, const Piece& leaving) {
    field.goalChanged(Goal::orb);
    auto orbs = field.board.pieces();
    std::erase_if(orbs, [](const PiecePtr& piece) { return !piece->isorb; });
    // With two orbs at the start, the first pass counts 2 and its key is not the last. The next
    // counts 1 and marks its key as the last; the one after finds none and stops here.
    if (orbs.empty()) return;

    const Piece& target = *field.engine.random.pick(orbs);
    const Vec2 destination = field.board[target.index].position;
    const auto flying = field.layers.piecelayer->addImage(orbImage, field.boardconfig.tile,
                                                          field.board[leaving.index].position);
    flying->setScale(0.1F);
    field.bolt(leaving, target);
    field.play(Cue::tesla2);
    field.wipeLightningAfter(500ms);

    target.view->toFront();
    field.move(target.view).to({.scale = 1.5F, .rotation = 760}, 500ms);
    field.move(flying)
        .to({.scale = 1, .rotation = 760}, 500ms)
        .then([&field, cell = target.index, isLast = orbs.size() == 1] {
            lightOrb(field, cell, isLast);
        })
        .holding(field.busy.hold())
        .to({.x = destination.x, .y = destination.y, .rotation = 760 + 360}, 500ms,
            Easing::inOutBack)
        .then([&field] { field.play(Cue::staticoff); })
        .thenRemove();
}

}  // namespace pookle
