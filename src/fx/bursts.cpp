/*
 * Puts short-lived pictures on the stage's root and lets an animation carry them to their removal.
 * Callers pass an object just for its position, which is read once, so a picture keeps its course
 * when that object moves or goes. putstars picks a look by kind and a motion by mode, then hands
 * the star to one of three helpers, while jellyout and doNutPieceOut carry their own motion.
 * shakeme is the exception: it acts on the object itself.
 */
#include "fx/bursts.h"

#include "fx/particles.h"
#include "gameconfig/display.h"
#include "gameconfig/gameconfig.h"

namespace pookle {
namespace {

struct StarLook {
    std::string_view image;
    Color tint = white;
};

// A plain star breaks out to the return at the end, and the default white tint applies unless a
// kind names a colour.
constexpr StarLook lookOf(StarKind kind) {
    switch (kind) {
        case StarKind::star: break;
        case StarKind::ray: return {"effects/rays.png"};
        case StarKind::smoke:
        case StarKind::smoke_white: return {"effects/smoke.png"};
        case StarKind::smoke_green: return {"effects/smoke.png", {0, 0.6F, 0}};
        case StarKind::snow: return {"effects/snow.png"};
        case StarKind::snowjelly: return {"effects/snow.png", Color::grey(0.19F)};
        case StarKind::fireball1: return {"effects/fireball3.png"};
        case StarKind::feathers: return {"effects/feathers.png"};
    }
    return {"effects/colored_stars.png"};
}

void twinkle(Engine& engine, const Handle<Node>& star) {
    const float firstTurn = engine.random.amount(1, 360);
    const float secondTurn = engine.random.amount(1, 360);
    const Duration fade = 300ms + engine.random.millis(500);
    engine.animate(star)
        .to({.scale = 1.5F, .rotation = firstTurn, .alpha = 1}, 300ms)
        .to({.scale = 1, .rotation = secondTurn, .alpha = faint}, fade)
        .thenRemove();
}

// The climb's target is worked out from the star's height as the chain is built, so the star ends
// 50 above where it appeared.
void rise(Engine& engine, const Handle<Node>& star) {
    star->rotation = engine.random.amount(1, 360);
    engine.animate(star)
        .to({.scale = 1.5F, .alpha = 1}, 300ms)
        .to({.y = star->y - 50, .scale = 2, .alpha = faint}, 300ms + engine.random.millis(500))
        .thenRemove();
}

// From a start of 200 the star is set at 205, sinks to 250 and then floats up to 170, growing to
// three times its size as it fades.
void drift(Engine& engine, const Handle<Node>& star) {
    const float start = star->y;
    star->rotation = engine.random.amount(1, 360);
    star->y = start + 5;
    engine.animate(star)
        .to({.y = start + 50, .scale = 1.5F, .alpha = 1}, 500ms)
        .to({.y = start - 30, .scale = 3, .alpha = faint}, 2000ms)
        .thenRemove();
}

}  // namespace

void Bursts::showParticle(const Handle<Node>& at, std::string_view pool) {
    if (!at || context_.gameconfig.nosfx()) return;
    context_.particles.spawnparticle(pool, at->contentPosition());
}

void Bursts::putstars(const Handle<Node>& at, StarKind kind, float size, BurstMode mode) {
    if (!at) return;
    Engine& engine = context_.engine;
    const StarLook look = lookOf(kind);
    const auto star = engine.stage.root().addImage(look.image, {size, size}, at->contentPosition());
    star->tint = look.tint;
    // The star starts at `faint`, and the motions below bring it up to full alpha before they fade
    // it again.
    star->alpha = faint;
    switch (mode) {
        case BurstMode::rising: return rise(engine, star);
        case BurstMode::drifting: return drift(engine, star);
        case BurstMode::plain: break;
    }
    twinkle(engine, star);
}

void Bursts::jellyout(const Handle<Node>& tileimage) {
    if (!tileimage) return;
    Engine& engine = context_.engine;
    const Vec2 from = tileimage->contentPosition();
    engine.animate(engine.stage.root().addImage("movingimg/jelly.png", {33, 33}, from))
        .to({.x = from.x + engine.random.jitter(50),
             .y = from.y - engine.random.jitter(50),
             .scale = 1.2F,
             .rotation = engine.random.amount(1, 50),
             .alpha = 0.5F},
            300ms)
        .to({.y = 600, .scale = 1}, 500ms)
        .thenRemove();
}

void Bursts::shakeme(const Handle<Node>& object, int range, Duration step) {
    if (object) shakeit(shakes_, context_.engine.random, object, range, step);
}

// With a piece at y 300 the picture first hops to around 280, then drops to the bottom of the
// content area while it turns back to upright.
void Bursts::doNutPieceOut(const Handle<Node>& piece) {
    if (!piece) return;
    Engine& engine = context_.engine;
    const Vec2 from = piece->contentPosition();
    engine.animate(engine.stage.root().addImage("movingimg/lubid2.png", {45, 10}, from))
        .to({.x = from.x + engine.random.jitter(20),
             .y = from.y - 20 - engine.random.jitter(20),
             .scale = 1.2F,
             .rotation = 360},
            300ms)
        .to({.y = contentSize.height, .scale = 1, .rotation = 0}, 300ms)
        .thenRemove();
}

}  // namespace pookle
