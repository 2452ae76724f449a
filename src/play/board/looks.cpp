/*
 * Gives pieces their pictures and the motions that go with them. dress looks at what a piece
 * contains and either adds one picture or calls a look; those in PieceLooks come from the edition,
 * and liveLooks supplies the set written here. Most looks leave their main picture in piece.image,
 * which makeRoom later shrinks and lifts, so a piece must be dressed before something is put on
 * it.
 */
#include "play/board/looks.h"

#include <fmt/format.h>

namespace pookle {
namespace {

// The petals into which each of the flower pictures bursts.
constexpr std::array<std::string_view, 8> petalPools{"petal_pink",   "petal_purple", "petal_white",
                                                     "petal_white",  "petal_yellow", "petal_red",
                                                     "petal_purple", "petal_red"};

void carrot(Playfield& field, Piece& piece) {
    piece.image = piece.view->addImage("movingimg/ing.png", field.boardconfig.piece.grown(5));
    field.animate.waddle(piece.image, piece.view);
}

void flower(Playfield& field, Piece& piece) {
    // Counts from one, as the picture names do. flowerBursts takes one off to find the petals:
    // kind 3 is index 2, petal_white.
    piece.petalkind = field.engine.random.upTo(static_cast<int>(petalPools.size()));
    piece.image = piece.view->addImage(fmt::format("movingimg/icing{}.png", piece.petalkind),
                                       field.boardconfig.tile.grown(14));
}

// Face and lashes share a group, and that group becomes piece.image, so that scaling or lifting it
// keeps the lashes on the face.
void pookleFace(Playfield& field, Piece& piece) {
    const Size tile = field.boardconfig.tile;
    const auto face = piece.view->addGroup();
    face->addImage(candyImage(piece.ctypeid, "b"), tile.grown(10));
    face->addImage(fmt::format("movingimg/lashes{}.png", piece.ctypeid),
                   {tile.width - 17, tile.height - 27}, {1, -3});
    field.animate.BlinkEyes(piece.view, face, field.engine.random.between(5, 10));
    piece.image = face;
}

void egg(Playfield& field, Piece& piece) {
    piece.image = piece.view->addImage(eggImage(piece.ctypeid), field.boardconfig.tile);
    field.animate.waddle(piece.image, piece.view);
}

void colourBomb(Playfield& field, Piece& piece) {
    piece.image =
        piece.view->addImage(candyImage(code::colourBomb), field.boardconfig.piece.grown(5));
    field.animate.waddle(piece.image, piece.view);
}

// The glow and the bubble are not part of piece.image: what is done to the picture later leaves
// them as they are.
void orb(Playfield& field, Piece& piece) {
    const Size tile = field.boardconfig.tile;
    piece.image = piece.view->addImage("movingimg/orb.png", tile * 0.9F);
    const auto glow = piece.view->addImage("movingimg/orb2.png", tile * 0.8F);
    const auto bubble = piece.view->addImage("movingimg/orbbubble.png", tile);
    glow->alpha = bubble->alpha = 0.3F;
    field.animate.waddle(piece.image, piece.view, 10);
    field.animate.spin(glow, glow, 8, 200ms, true);
    field.animate.spin(bubble, bubble, 5, 200ms);
}

// Hands its group back and leaves piece.image alone, unlike the looks that dress calls.
Handle<Node> butterfly(Playfield& field, Piece& piece) {
    auto group = piece.view->addGroup();
    field.animate.butterfly(group, field.boardconfig.piece.width, 4.2F, 5);
    return group;
}

// A fall of one cell takes as long as a fall of ten, and dips a little below its cell.
Transition fall(Playfield& field, Piece& piece, float y, bool isNew) {
    Random& random = field.engine.random;
    // A new piece dips less, as its random part is bounded by 5 and not by 10. With a part of 4 it
    // sinks 14 below its cell and then rises to it in the last 100 ms.
    const float dip = 10 + random.amount(1, isNew ? 5 : 10);
    return field.move(piece.view)
        .to({.y = y + dip}, 150ms + random.millis(100))
        .to({.y = y}, 100ms);
}

void pookleLeaves(Playfield& field, Piece& piece) {
    field.animate.boingout(piece.view, piece.wastypeid, field.boardconfig.piece);
}

void flowerBursts(Playfield& field, Piece& piece) {
    // A petalkind outside 1 to 8 makes at() throw, so a piece that did not go through flower must
    // not come here.
    field.animate.showParticle(piece.view,
                               petalPools.at(static_cast<std::size_t>(piece.petalkind - 1)));
}

void chickIsHit(Playfield& field, Piece& piece) {
    field.animate.showParticle(piece.view, "angeldust");
}

}  // namespace

PieceLooks liveLooks() {
    return {.carrot = carrot,
            .flower = flower,
            .pookle = pookleFace,
            .egg = egg,
            .colourBomb = colourBomb,
            .butterfly = butterfly,
            .fall = fall,
            .pookleLeaves = pookleLeaves,
            .flowerBursts = flowerBursts,
            .chickIsHit = chickIsHit};
}

// The first test that fits decides, so the order matters: a colour bomb is recognised before the
// plain picture at the end, where special would just choose a variant. A soldier returns with no
// picture set here, so makeRoom cannot be used on it on the strength of this call.
void dress(Playfield& field, Piece& piece) {
    const PieceLooks& looks = field.edition.looks;
    const Size tile = field.boardconfig.tile;
    const auto show = [&](const std::string& name, Size size) {
        piece.image = piece.view->addImage(name, size);
    };

    if (piece.issoldier()) return;  // One picture covers all three parts.
    if (piece.iscarrot()) return looks.carrot(field, piece);
    if (piece.istwirl) return show("movingimg/twirl2.png", {tile.width + 2, tile.height});
    if (piece.isicing) return looks.flower(field, piece);
    // The number in the picture's name is the hits left, so a chick that is hit gets its new look
    // by being made again with one less.
    if (piece.isworm > 0) return show(fmt::format("movingimg/worm{}.png", piece.isworm), tile);
    if (piece.special == Special::colourBomb) return looks.colourBomb(field, piece);
    if (piece.ismystery()) return show(candyImage(piece.ctypeid, "m"), tile);
    if (piece.isbear) return looks.pookle(field, piece);
    if (piece.isegg) return looks.egg(field, piece);
    if (piece.isorb) return orb(field, piece);

    // Repeats the special's own character once, or not at all for a piece without one, which gives
    // the plain picture of the colour.
    const std::string variant(piece.special == Special::none ? 0 : 1,
                              static_cast<char>(piece.special));
    show(candyImage(piece.ctypeid, variant), field.boardconfig.piece);
}

// The scale is set and the lift is added: two calls with 0.9 and 4 leave the scale at 0.9 but
// raise the picture by 8.
void makeRoom(Piece& piece, float scale, float lift) {
    piece.image->setScale(scale);
    piece.image->y -= lift;
}

}  // namespace pookle
