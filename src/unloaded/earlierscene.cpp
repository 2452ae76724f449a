/*
 * Puts together what the two earlier play scenes share: how pieces are drawn and animated, the
 * wording, and the look of the panels. The drawing functions take the field and a piece, add
 * pictures to the piece's view and are gathered in one table of looks. `earlierEdition` joins that
 * table with the texts, the panel looks and the rule switches into one value, which each scene
 * then completes. Falling is left to the scenes, and both build theirs on `bounceDown`.
 */
#include "unloaded/earlierscene.h"

#include "gameconfig/fonts.h"
#include "play/board/looks.h"

namespace pookle::unloaded {
namespace {

constexpr Color green{0, 0.6F, 0};

// The picture has to exist before it can waddle. It is kept in `piece.image` so that later steps
// can reach it, as `pirateCartwheels` does with the pirate's.
void carrot(Playfield& field, Piece& piece) {
    piece.image = piece.view->addImage("movingimg/ing.png", field.boardconfig.piece);
    field.animate.waddle(piece.image, piece.view);
}

void flower(Playfield& field, Piece& piece) {
    piece.image = piece.view->addImage("movingimg/icing.png", field.boardconfig.tile);
}

// The picture is drawn at the tile size grown by 2, whereas the egg and the flower take the tile
// size as it is.
void stillPookle(Playfield& field, Piece& piece) {
    piece.image =
        piece.view->addImage(candyImage(piece.ctypeid, "b"), field.boardconfig.tile.grown(2));
}

void stillEgg(Playfield& field, Piece& piece) {
    piece.image = piece.view->addImage(eggImage(piece.ctypeid), field.boardconfig.tile);
}

// The sound belongs to the drawing, so it is played each time a pirate is drawn.
void pirate(Playfield& field, Piece& piece) {
    field.play(Cue::hoho);
    piece.image = field.animate.pirate(piece.view, field.boardconfig.piece);
}

// Hands the face back instead of storing it in `piece.image` as the other drawing functions do, so
// keeping it is up to the caller.
Handle<Node> turningFace(Playfield& field, Piece& piece) {
    auto face = piece.view->addImage("movingimg/parrotface4.png", field.boardconfig.piece);
    field.animate.spin(face, face, 10, 200ms);
    return face;
}

// Needs `piece.image` to be set already, since it moves the picture's anchor. The view's rotation
// is reset first so that the way to 360 is one whole turn: from 90 it would be only three
// quarters. The transition is returned so that the caller can go on from it.
Transition pirateCartwheels(Playfield& field, Piece& piece) {
    field.play(Cue::wrapper);
    piece.image->anchor = {1, 1};
    piece.view->rotation = 0;
    return field.move(piece.view).to({.scale = 4, .rotation = 360}, 300ms);
}

// Goes by `wastypeid` and not by the `ctypeid` that `stillPookle` draws from, so the flower
// follows the former type.
void bloom(Playfield& field, Piece& piece) {
    field.animate.bloomflower(piece.view, piece.wastypeid, field.boardconfig.piece);
}

void balls(Playfield& field, Piece& piece) {
    field.animate.showParticle(piece.view, "ball");
}

// Of the former types only 'e' rings; a match of another type stays silent here.
void ringBell(Playfield& field, Piece& piece) {
    if (piece.wastypeid == 'e') field.play(Cue::bell);
}

// `fall` is not among these entries. `level_copy` and `level_copy2` each set it on their own copy
// of the edition.
constexpr PieceLooks looks{
    .carrot = carrot,
    .flower = flower,
    .pookle = stillPookle,
    .egg = stillEgg,
    .colourBomb = pirate,
    .butterfly = turningFace,
    .firedColourBomb = pirateCartwheels,
    .pookleLeaves = bloom,
    .flowerBursts = balls,
    .pieceIsMatched = ringBell,
};

// The mode labels and the goals carry no field names, so their order alone decides which mode or
// goal a text belongs to; a new one put in the middle shifts those behind it. A text need not use
// each placeholder: "Get the Wreath." has none, and the pulp line has only {0}.
constexpr EditionTexts texts{
    .modeLabels = {"RELAX", "EASY", "MEDIUM", "HARD", "EXPERT"},
    .hudTitle = "{0} - LEVEL {1}",
    .objectivesTitle = "{0} Level - {1}",
    .goals = {{{
        {"Dark Pulp", "Remove {0} dark pulps."},
        {"Candy Cane", "Bring down {0} Candy cane{1}"},
        {"Net", "Free {0} item from net{1}"},
        {"Angel", "Remove {0} angel{1}"},
        {"Wreath", "Get the Wreath."},
        {"na", "Get na"},
        {"Star", "Find {0} Star{1}"},
        {"Penguin Skip", "Skip Penguin {0} times."},
        {"Orb", "Remove {0} Orb{1}"},
    }}},
    .expired = "EXPIRED",
    .outOfSwaps = "YOU RAN OUT OF SWAPS.",
    .outOfTime = "YOU RAN OUT OF TIME.",
    .bonusScoreCap = "REACHED {} PTS.",
    .bonusPulp = "DARK PULP X {}",
    .bonusCarrots = "CANDY CANE X {}",
    .bonusTime = "TIME LEFT X {}",
    .bonusMoves = "MOVES LEFT X {}",
};

HudLook hudLook() {
    return {
        .title = {fonts::ui, 15, Color::grey(0.9F)},
        .boxImage = "skins/hudbox2.png",
        .value = {fonts::ui, 10},
        .valueY = 5,
        .label = {fonts::ui, 10, panelRed},
    };
}

ObjectivesLook objectivesLook() {
    return {
        .dimmer = {500, 680},
        .titleSize = 20,
        .titleTop = -213,
        .plate = {160, 22},
        .plateY = -160,
        .headingSize = 18,
        .line = {fonts::ui, 15, green},
        .lineX = -130,
        .lineY = -140,
        .scoreLineDrop = 0,
        .challengeDrop = 20,
        .challengeGap = 0,
        .playButtonY = 203,
        .cardY = 122,
    };
}

EndPanelsLook endPanelsLook() {
    return {
        .dimmer = {600, 880},
        .dimmerAt = {-100, -100},
        .instaButton = false,
        .lossImage = "skins/bigwhitebox.png",
        .lossBox = {300, 200},
        .lossMessage = {fonts::ui, 20, panelRed},
        .lossMessageY = -60,
        .lossLines = {fonts::ui, 15, panelRed},
        .lossButtons = {{-80, 65}, 55},
        .winTitle = {fonts::ui, 18, panelRed},
        .winScore = {fonts::ui, 18, green},
        .bonusAlpha = 0.8F,
        .bonusSize = 12,
        .rating = {fonts::ui, 12, panelRed, true},
        .winButtons = {{-110, 193}, 55},
    };
}

}  // namespace

// Returns a fresh value on each call, so a scene can change its copy without touching the other's.
// The scenes set `debug.memory` alone and not the whole of `debug`, which keeps `levelStatistics`
// switched on.
Edition earlierEdition() {
    return {
        .knowsCreaturesIceAndSoldiers = false,
        .wormmax = 3,
        .adverts = false,
        .remotelevels = false,
        .wrapHoldsBoard = false,
        .hazardsRunWhenCompleted = true,
        .gameoverPoints = 100,
        .crateHit = Cue::drums,
        .looks = looks,
        .texts = texts,
        .hud = hudLook(),
        .objectives = objectivesLook(),
        .endpanels = endPanelsLook(),
        .debug = {.levelStatistics = true},
    };
}

// The random share makes the fall last from 250 ms to about 400 ms, so pieces that are let go
// together do not land in step. Only `y` is given, which leaves the piece in its column.
Transition bounceDown(Playfield& field, Piece& piece, float y, Easing bounce) {
    return field.move(piece.view).to({.y = y}, 250ms + field.engine.random.millis(150), bounce);
}

}  // namespace pookle::unloaded
