/*
 * Draws the title logo in a layer of its own and makes it wobble by rewriting its two scales from
 * the engine's clock on a timer. build has to run before pop, because pop switches that timer and
 * fades the image that build made.
 */
#include "fx/backdrop.h"

#include <utility>

#include "fx/particles.h"
#include "fx/wave.h"
#include "gameconfig/gameconfig.h"

namespace pookle {
namespace {

// The two axes breathe at slightly different paces, so the wobble never quite repeats.
constexpr Wave breathAcross{0.9F, 0.03F, 4};
constexpr Wave breathUp{0.9F, 0.05F, 4.2};

}  // namespace

TitleLogo::TitleLogo(const EffectContext& context, Cue entrance)
    : context_(context), entrance_(entrance), layer_(context.engine.stage.root().addGroup()) {}

void TitleLogo::build(Size size, Vec2 at, Action alongside) {
    image_ = layer_->addImage("menuscreen/logo.png", size, at);
    logodistort_ = context_.engine.every(100ms, [this, alongside = std::move(alongside)] {
        image_->xScale = breathAcross.sine(context_.engine.now());
        image_->yScale = breathUp.cosine(context_.engine.now());
        alongside();
    });
}

void TitleLogo::pop(LogoDirection direction) {
    const bool shown = direction == LogoDirection::down;
    logodistort_.setRunning(shown);
    if (!context_.gameconfig.nosfx()) {
        shown ? context_.particles.resumemainscreen() : context_.particles.pausemainscreen();
    }
    // Hiding fades the image to `faint` but leaves it in the layer, so a later call can bring the
    // same logo back.
    context_.engine.animate(image_).to({.alpha = shown ? 1 : faint}, 500ms);
    if (shown) context_.keysound.play(entrance_);
}

void TitleLogo::toggleanimators(bool on) const {
    for (const auto& child : layer_->children()) child->lightuptimer.setRunning(on);
}

}  // namespace pookle
