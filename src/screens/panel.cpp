/*
 * Gives panels their common parts: a shield and a dimmed backdrop, the board, link bars, and the
 * drop in and lift out. The backdrop has to be added before the panel's other contents, so that it
 * lies beneath them. dropIn() keeps its transition for lift() to cancel.
 */
#include "screens/panel.h"

#include <algorithm>
#include <utility>

#include "gameconfig/display.h"
#include "screens/looks.h"

namespace pookle {
namespace {

constexpr float dimAlpha = 0.8F;
constexpr Size boardSize{300, 400};
constexpr Vec2 closeIconOffset{137, -189};
constexpr float widestBarText = 216;  // A longer one is narrowed to clear the bar's round ends.
// Covers the screen wherever the panel slides.
constexpr Size shieldSize{4000, 4000};

}  // namespace

void Panel::addBackdrop(Size size, Vec2 at) {
    const auto shield = group()->addGroup();
    // The shield has no picture, just a hit area. Touches that miss the controls above it end here
    // instead of reaching the screen below.
    shield->hitArea = Rect::centred(shieldSize);
    shield->onTouch = [](const TouchEvent&) { return true; };

    backdrop_ = group()->addRect(size, black, at);
    backdrop_->alpha = dimAlpha;
}

void Panel::addBoard(Size backdropSize, Vec2 at, std::string closeId, Action close) {
    addBackdrop(backdropSize, at);
    // Overrides the alpha that addBackdrop() has just set, so that the fade has somewhere to start
    // from.
    backdrop_->alpha = faint;
    transitions.animate(backdrop_).to({.alpha = dimAlpha}, 500ms);

    group()->addImage("skins/optionsback.png", boardSize, at);
    addButton("skins/exit.png", 35, at + closeIconOffset, std::move(closeId), std::move(close))
        ->hitArea = Rect::centred({44, 44});
}

void Panel::addLinkBar(std::string_view image, Vec2 at, std::string text, TextStyle style,
                       const OutsideLink& link, bool shown) {
    addBar(*group(), image, barSize, at);
    const auto line = group()->addGroup(at);
    const auto words = line->addText(std::move(text), std::move(style));
    // Words 270 wide are scaled by 216 / 270 = 0.8; words of 216 or less keep their width.
    words->xScale = std::min(1.0F, widestBarText / words->size().width);
    line->isVisible = shown;
    line->hitArea = Rect::centred(barSize);
    linkControl(line, link);
}

void Panel::dropIn() {
    drop_ = popdown(transitions, group());
}

Transition Panel::lift(float y, Duration time) {
    drop_.cancel();  // Its next bounce would pull the panel back.
    return slideOut({.y = y}, time);
}

}  // namespace pookle
