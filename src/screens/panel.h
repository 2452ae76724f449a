// A screen that drops in over another one, which it dims and keeps every touch from.
#pragma once

#include <string>

#include "screens/screen.h"

namespace pookle {

class Panel : public Screen {
protected:
    static constexpr Size barSize{230, 22};
    static constexpr OutsideLink otherAppsLink{"otherapp", Link::otherapp, "see Orvantis' Apps"};
    static constexpr OutsideLink rateLink{"rate", Link::rate, "Rate and Review App"};

    using Screen::Screen;

    // The lowest things on a panel: what shields the screen below, and what dims it.
    void addBackdrop(Size size, Vec2 at);
    // A backdrop that darkens slowly, and on it the wooden board with its close icon.
    void addBoard(Size backdropSize, Vec2 at, std::string closeId, Action close);
    // A bar with a line of text that is a link. The bar stays when the link is not `shown`.
    void addLinkBar(std::string_view image, Vec2 at, std::string text, TextStyle style,
                    const OutsideLink& link, bool shown = true);

    void dropIn();
    // Slides the panel up and out of sight.
    Transition lift(float y, Duration time);
    void hideBackdrop() { backdrop_->isVisible = false; }

private:
    Handle<Shape> backdrop_;
    Transition drop_;
};

}  // namespace pookle
