/*
 * Builds the motion with which a piece goes or is set free, picked from how it was fired and,
 * failing that, from its outtype. The helpers chain their steps on the piece's view, image or
 * overlay and hand the transition back, so that the caller can follow its end; an empty answer
 * means that there is no motion to follow. Sounds and particles start at once or, through
 * callbacks, between two steps.
 */
#include "play/board/exits.h"

#include "gameconfig/gameconfig.h"

namespace pookle {
namespace {

constexpr float belowTheBoard = 212;

// Calls the piece to the front when the step before has ended.
Action raising(const Piece& piece) {
    return [view = piece.view] { view->toFront(); };
}

// The bigger the blast, the bigger the swell: 3, 5 or 7 times the size. Empty when a colour bomb
// fired and the edition has no look for it, and then fired() answers empty too.
std::optional<Transition> firstSwell(Playfield& field, Piece& piece) {
    const auto blowUp = [&](float scale, Duration time) {
        field.play(Cue::wrapper);
        return field.move(piece.view).to({.scale = scale}, time);
    };
    switch (piece.wasspecial) {
        case Fired::wrapped: return blowUp(3, 200ms);
        case Fired::twoWrapped: return blowUp(5, 300ms);
        case Fired::twoColourBombs: return blowUp(7, 300ms);
        case Fired::colourBomb:
            if (const auto look = field.edition.looks.firedColourBomb) return look(field, piece);
            return std::nullopt;
        default: return field.move(piece.view).to({.scale = 1.5F}, 200ms);
    }
}

std::optional<Transition> fired(Playfield& field, Piece& piece) {
    piece.view->toFront();
    field.animate.showParticle(piece.view, "powerup");
    field.play(Cue::match);
    field.play(Cue::straightflush);
    auto exit = firstSwell(field, piece);
    if (exit) {
        exit->then(raising(piece))
            .to({.scale = 3, .rotation = 360, .alpha = 0.5F},
                200ms + field.engine.random.millis(100));
    }
    return exit;
}

Transition crateThrown(Playfield& field, Piece& crate) {
    Random& random = field.engine.random;
    crate.view->toFront();
    // Up is negative y: an amount of 5 lifts the crate by 25 before it falls.
    return field.move(crate.view)
        .to({.x = crate.view->x + random.jitter(30),
             .y = crate.view->y - 30 + random.amount(1, 20),
             .scale = 2,
             .rotation = random.jitter(50)},
            200ms)
        .then(raising(crate))
        .to({.y = belowTheBoard, .rotation = 360, .alpha = 0.5F}, 400ms);
}

Transition flowerPopped(Playfield& field, Piece& flower) {
    flower.view->toFront();
    return field.move(flower.view).to({.scale = 2}, 200ms).then([&field, &flower] {
        field.edition.looks.flowerBursts(field, flower);
    });
}

// Two motions run side by side, and the net's is returned. Both last 650 ms, 200 + 50 + 400 and
// 250 + 400, so waiting for the one covers the other.
Transition netFreed(Playfield& field, Piece& piece) {
    piece.view->toFront();
    field.move(piece.view).to({.scale = 2}, 200ms).wait(50ms).to({.scale = 1}, 400ms);
    return field.move(piece.overlay)
        .to({.scale = 2, .rotation = field.engine.random.jitter(50)}, 250ms)
        .then([net = piece.overlay.as<Image>()] {
            net->tint = {1, 0, 0};
        })
        .to({.y = 420, .rotation = 360, .alpha = 0.5F}, 400ms);
}

Transition iceFreed(Playfield& field, Piece& piece) {
    piece.view->toFront();
    field.animate.showParticle(piece.view, "flake");
    // With the ice go the moves that freezecell hung on it. The picture then ends at scale 1,
    // which undoes the shrink to 0.8 made there.
    piece.overlay.remove();
    return field.move(piece.image).to({.scale = 2}, 200ms).to({.scale = 1}, 400ms);
}

std::optional<Transition> shrunk(Playfield& field, Piece& piece) {
    piece.view->toBack();
    // Pookles and eggs have a departure of their own.
    if (piece.isbear || piece.isegg) return std::nullopt;
    if (piece.outtype == OutType::blasted && field.gameconfig.nosfx()) return std::nullopt;

    Transition exit = field.move(piece.view).to({.scale = 0.7F}, 200ms);
    // An imploding piece goes on from 0.7 to almost nothing while it drops by 300 and turns once.
    if (piece.outtype == OutType::implode) {
        exit.then([&field] { field.play(Cue::match); })
            .to({.y = piece.view->y + 300, .scale = 0.01F, .rotation = 360},
                field.engine.random.millis(100));
    }
    return exit;
}

}  // namespace

std::optional<Transition> startExit(Playfield& field, Piece& piece) {
    // A fired piece leaves by its blast whatever its outtype says, and without the pieceIsMatched
    // look. A creature gets that look but no exit.
    if (piece.wasspecial != Fired::no) return fired(field, piece);
    if (const auto look = field.edition.looks.pieceIsMatched) look(field, piece);
    if (piece.iscreature()) return std::nullopt;
    switch (piece.outtype) {
        case OutType::lock: return netFreed(field, piece);
        case OutType::freeze: return iceFreed(field, piece);
        case OutType::twirl: return crateThrown(field, piece);
        case OutType::balloonpop: return flowerPopped(field, piece);
        default: return shrunk(field, piece);
    }
}

}  // namespace pookle
