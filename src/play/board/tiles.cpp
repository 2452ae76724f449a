/*
 * Builds a cell's tile from a base image and an overlay, and shows its pulp layers by tinting and
 * fading the two. puttile must come first for a cell, since the other functions write through the
 * handles it stores. The layer count lives in `tile.set`, which shadetile writes together with the
 * look.
 */
#include "play/board/tiles.h"

#include <algorithm>

#include "play/rules/points.h"

namespace pookle {
namespace {

struct Shade {
    float grey;
    float alpha;
    float overlayAlpha;
};

constexpr float pulpalpha = 0.9F;
// By the number of layers.
constexpr std::array<Shade, 4> shades{
    {{1, pulpalpha, 0}, {0.55F, 1, 0.2F}, {0.3F, 1, 0.2F}, {0.1F, 1, 0.2F}}};

constexpr int jellysoundmax = 3;

// Three or more layers share the last shade. A negative count turns into a huge unsigned number
// and ends there too.
const Shade& shadeOf(int layers) {
    return shades[std::min(static_cast<std::size_t>(layers), shades.size() - 1)];
}

}  // namespace

void puttile(Playfield& field, Cell cell) {
    const Size size = field.boardconfig.tile;
    BoardTile& tile = field.board[cell].tile;
    tile.view = field.layers.tilelayer->addGroup(field.board[cell].position);
    tile.base = tile.view->addImage("movingimg/jelly2.png", size.grown(4));
    tile.overlay = tile.view->addImage("movingimg/pulp.png", size, {-1, -1});
    tile.overlay->tint = yellow;
    shadetile(tile, 0);
}

void setblackhole(Playfield& field, Cell cell) {
    BoardCell& hole = field.board[cell];
    hole.isBlackhole = true;
    hole.candy.reset();
    hole.tile.set = 0;
    hole.tile.view->isVisible = false;
}

void shadetile(BoardTile& tile, int layers) {
    const Shade& shade = shadeOf(layers);
    tile.set = layers;
    tile.base->tint = Color::grey(shade.grey);
    tile.base->alpha = shade.alpha;
    tile.overlay->alpha = shade.overlayAlpha;
}

void hitpulp(Playfield& field, Cell cell) {
    BoardTile& tile = field.board[cell].tile;
    if (tile.set == 0) return;
    field.award(points::pulpLayer);
    // The counter runs on past the limit, so from the fourth hit a match step is silent;
    // Turn::matchstep sets it back to zero.
    if (++field.levelstatus.jellysound <= jellysoundmax) field.play(Cue::jelly);
    field.animate.jellyout(tile.base);
    shadetile(tile, tile.set - 1);
}

void flashtile(Playfield& field, Cell cell) {
    BoardTile& tile = field.board[cell].tile;
    // The count is read when the fade ends, so a layer lost meanwhile shows correctly.
    tile.overlay->alpha = 1;
    field.move(tile.overlay)
        .to({.alpha = faint}, 1000ms + field.engine.random.millis(300))
        .then([&tile] { shadetile(tile, tile.set); });
}

}  // namespace pookle
