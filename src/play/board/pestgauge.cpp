/*
 * Draws the pest's countdown on its piece. The constructor builds the parts and remembers the full
 * time; after that, show is called once a tick and sets the glow, the gauge and the wings from the
 * ticks left. Blinking counts its own ticks, and these stop along with the countdown.
 */
#include "play/board/pestgauge.h"

#include <algorithm>

#include "gameconfig/fonts.h"
#include "play/board/creatures.h"
#include "play/board/looks.h"

namespace pookle {
namespace {

constexpr std::array<Color, colourtable.size()> tints{{{0.95F, 0.61F, 0.37F},
                                                       {0.58F, 0.73F, 0.16F},
                                                       {0.75F, 0.01F, 0.01F},
                                                       {0.09F, 0.6F, 0.84F},
                                                       {0.94F, 0.77F, 0},
                                                       {0.38F, 0, 0.61F}}};

constexpr int calmTicks = 10 * pestTicksPerSecond;
constexpr int urgentTicks = 5 * pestTicksPerSecond;

}  // namespace

PestGauge::PestGauge(Playfield& field, Piece& pest)
    : fullTicks_(pest.bombvalue), height_(field.boardconfig.piece.height) {
    const Size size = field.boardconfig.piece;
    const Vec2 foot{0, size.height / 2};
    // Colour codes are taken as consecutive from the first one in the table. A piece without such
    // a code makes `at` throw.
    const Color tint = tints.at(static_cast<std::size_t>(pest.ctypeid - colourtable.front()));
    const auto frame = addCreatureFrame(field, pest);

    wings_ = frame->addImage("movingimg/pestwing.png", size * 2, {0, 2});
    field.move(wings_).to({.scale = 0.58F, .rotation = 720, .alpha = faint}, 1000ms);

    gauge_ = frame->addRect({size.width - 5, size.height - 10}, tint, foot);
    gauge_->gradient = Gradient{Color::grey(0.3F)};
    bubbles_ = frame->addImage("movingimg/pestbubbles.png", {size.width - 10, 8}, foot);
    bubbles_->tint = black;
    bubbles_->alpha = 0.5F;
    // Anchored at the bottom edge, so the gauge grows upwards from the piece's foot as its height
    // is set.
    gauge_->anchor.y = bubbles_->anchor.y = 1;
    field.animate.backforth(bubbles_, bubbles_, 1, 1ms);

    frame->addImage("movingimg/pestframe2.png", size.grown(3), {0, 2});
    pest.hits = frame->addText("", {fonts::numbers, 11}, {0, 13});
    glow_ = frame->addImage("movingimg/pestglow.png", size.grown(-10), {0, 3 - size.height / 2});
    makeRoom(pest, 0.8F);
}

void PestGauge::show(const Piece& pest, bool counted) {
    if (counted) ++blinkTicks_;
    blink(pest.bombvalue);
    fill(pest.bombvalue);
    // This does not ask for `counted`: the wings go on spinning while a look or a wait at zero
    // holds the countdown.
    if (pest.bombvalue < urgentTicks) {
        pest.view->toFront();
        spinWings();
    }
}

void PestGauge::blink(int ticksLeft) {
    // Above 100 ticks the glow shows for 4 and hides for 11; from 100 down to 51 it changes every
    // 5, and from 50 on every 2.
    int period = ticksLeft > urgentTicks ? 5 : 2;
    if (ticksLeft > calmTicks) period = glow_->isVisible ? 4 : 11;
    if (blinkTicks_ < period) return;
    glow_->isVisible = !glow_->isVisible;
    blinkTicks_ = 0;
}

void PestGauge::fill(int ticksLeft) {
    const float spent = 1 - static_cast<float>(ticksLeft) / static_cast<float>(fullTicks_);
    // For a piece 40 high with half its time spent this gives 40 * 0.5 - 5 = 15. Early on the
    // result would be negative, hence the floor of 0.
    gauge_->size.height = std::max(height_ * spent - 5, 0.0F);
    bubbles_->y = gauge_->y - gauge_->size.height + 6;
}

void PestGauge::spinWings() {
    constexpr float growth = 0.009F;
    wings_->alpha = 1;
    // Starting from the scale of 0.58 that the constructor's transition ends on, the 50 ticks from
    // 49 to 0 bring this to 1.03. The height stays one step ahead of the width.
    wings_->xScale += growth;
    wings_->yScale = wings_->xScale + growth;
    wings_->rotation += 15;
}

}  // namespace pookle
