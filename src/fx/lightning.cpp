/*
 * Draws electric strokes between or over nodes, at the positions they hold when the call is made.
 * dolightning shows a growing disc for a wrapone and, for a point, a delayed bolt in the caller's
 * layer. dolightninglines lays a beam along a row or column. Disc and beam fade and remove
 * themselves.
 */
#include "fx/lightning.h"

#include "fx/speffects.h"

namespace pookle {
namespace {

constexpr Color blastGreen{0, 0.6F, 0, 0.8F};
constexpr Color boltGreen{0, 1, 0};
constexpr float boltDisplacement = 20;
constexpr int longestBoltDelay = 250;
// Pieces stand this far from the centres of their tile pictures.
constexpr Vec2 pieceOffset{-2, -2};

}  // namespace

void Lightning::dolightning(const Handle<Group>& layer, const Handle<Node>& source,
                            const Handle<Node>& target, LightningKind kind, TimerList& timers,
                            Size piecesize, bool green) {
    if (!source || !target) return;
    const Vec2 from = source->contentPosition();
    if (kind == LightningKind::wrapone) {
        engine_.animate(engine_.stage.root().addCircle(piecesize.height, blastGreen, from))
            .to({.scale = 2.5F, .alpha = faint}, 250ms)
            .thenRemove();
    }
    if (!canlightning(kind) || !layer) return;

    layer->toFront();
    source->toFront();
    Random& random = engine_.random;
    // The ends are fixed now, so the bolt joins the same two places even if the nodes move or go
    // before it strikes.
    const spEffects::Bolt bolt{from, target->contentPosition(), boltDisplacement,
                               green ? boltGreen : white, random.amount(1, 2)};
    timers.after(random.millis(longestBoltDelay), [&random, layer, bolt] {
        if (layer) spEffects::drawLightning(bolt, *layer, random);
    });
}

void Lightning::dolightninglines(LightningKind kind, const Handle<Node>& firsttile,
                                 const Handle<Node>& lasttile, Size piecesize, Size tilesize,
                                 const Handle<Node>& piecelayer) {
    const bool row = kind == LightningKind::lineh;
    if ((!row && kind != LightningKind::linev) || !firsttile || !lasttile) return;
    // The line reaches half a piece past both centres: with a height of 40 and tiles at x 100 and
    // 300 it spans 80 to 320, before the offset shifts it by -2.
    const Vec2 reach = (row ? Vec2{1, 0} : Vec2{0, 1}) * (piecesize.height / 2);
    const auto line = engine_.stage.root().addLines({{
        .from = firsttile->contentPosition() - reach + pieceOffset,
        .to = lasttile->contentPosition() + reach + pieceOffset,
        .width = tilesize.height + 2,
        .color = blastGreen,
    }});
    // Raising the pieces after the line is added keeps the line behind them.
    piecelayer->toFront();
    engine_.animate(line).to({.alpha = faint}, 500ms).thenRemove();
}

}  // namespace pookle
