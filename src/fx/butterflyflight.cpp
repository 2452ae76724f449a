/*
 * Flies the butterfly by animating its holder, from take-off to landing or to leaving the screen.
 * parrotout fills an empty holder and starts the trail, then hovers or leaves. parrotin lands it,
 * stops sound and trail and empties the holder, so the next take-off builds new wings. trail_ and
 * landing_ carry the state of one flight between the two calls.
 */
#include "fx/butterflyflight.h"

#include "audio/keysound.h"
#include "fx/particles.h"

namespace pookle {
namespace {

constexpr float flyingScale = 3;

}  // namespace

void ButterflyFlight::parrotout(const Handle<Group>& holder, const Handle<Node>& piece,
                                Size piecesize, int skipsleft) {
    if (!holder) return;
    // Without this, the end of the old landing could empty the holder and stop the new trail while
    // the butterfly is flying again.
    landing_.cancel();
    const Vec2 from = piece->contentPosition();
    holder->toFront();
    // A butterfly that is still in the air carries on from where it is.
    if (holder->numChildren() == 0) {
        spreadWings(*holder, from, piecesize);
        // A leaving butterfly starts upright because leave does not turn it, while hover brings a
        // random tilt back to 0.
        holder->rotation = skipsleft > 0 ? context_.engine.random.amount(-90, 90) : 0;
    }
    trail_ = context_.particles.attach2(holder, "bee", {}, 280);
    trail_.particle_start();
    skipsleft > 0 ? hover(holder, from) : leave(holder);
    context_.keysound.play(Cue::parrotfly);
}

void ButterflyFlight::parrotin(const Handle<Group>& holder, const Handle<Node>& perched,
                               const Handle<Node>& destination) {
    if (!holder) return;
    const Vec2 to = destination->contentPosition();
    holder->toFront();
    landing_ = context_.engine.animate(holder)
                   .to({.x = to.x, .y = to.y, .scale = 2}, 1500ms, Easing::inOutBack)
                   .then([this, holder, perched] {
                       context_.keysound.stopFlight();
                       trail_.particle_stop();
                       context_.keysound.play(Cue::parrotin);
                       // The perched butterfly may have gone during the flight of a second and a
                       // half, so its handle is tested here.
                       if (perched) perched->isVisible = true;
                       holder->clear();
                   })
                   .holding(busy_.ext_updateanimation());
}

void ButterflyFlight::spreadWings(Group& holder, Vec2 at, Size piecesize) {
    const Size shadow{piecesize.width, piecesize.height * 1.2F};
    holder.addImage("movingimg/parrotshadow.png", shadow, {10, 10})->alpha = 0.5F;
    sheets_.createparrot(holder);
    holder.moveTo(at);
    holder.setScale(1);
}

void ButterflyFlight::hover(const Handle<Group>& holder, Vec2 piece) {
    bursts_.putstars(holder, StarKind::ray, 150);
    holder->toFront();
    context_.engine.animate(holder).to(
        {.x = piece.x, .y = piece.y - 40, .scale = flyingScale, .rotation = 0}, 1000ms);
}

void ButterflyFlight::leave(const Handle<Group>& holder) {
    context_.engine.animate(holder)
        .to({.y = -100, .scale = flyingScale}, 2000ms, Easing::outInBounce)
        .then(trail_.particle_stop)
        .thenRemove();
}

}  // namespace pookle
