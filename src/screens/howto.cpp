/*
 * Runs a pager over numbered manual pictures, inside a panel that is modal while it is up. show()
 * builds the frame, the counter and the turners once, and turnTo() then swaps the picture and
 * updates the rest for each page. The turners must exist before the first turnTo(), which writes
 * to them.
 */
#include "screens/howto.h"

#include <utility>

#include "fx/particles.h"
#include "screens/looks.h"

namespace pookle {
namespace {

// From the pager's centre.
constexpr Vec2 counterAt{0, -215};
constexpr Vec2 closeIconAt{135, -215};
constexpr Vec2 nextAt{75, 214};

}  // namespace

void HowTo::show() {
    // open() starts with the virtual free(), which clears `modaled`, so the flag has to be set
    // after this call.
    open(contentCentre, [this] { free(); });
    appconfig().modaled = true;
    context.particles.pausemainscreen();

    addBackdrop({700, 780}, {});
    group()->addRect({300, 460}, black)->strokeWidth = 2;
    counter_ = group()->addText("", plain(18, white), counterAt);
    next_ = addPageTurner("[ Next ]", "next", 1);
    previous_ = addPageTurner("[ Previous ]", "back", -1);
    const auto closeIcon = group()->addImage("skins/exit.png", {25, 27}, closeIconAt);
    closeIcon->hitArea = Rect::centred({44, 44});
    control(closeIcon, "mainmenu", [this] { close(); });

    turnTo(1);
    dropIn();
}

void HowTo::close() {
    context.particles.resumemainscreen();
    lift(-400, 200ms).then([this] { free(); });
}

void HowTo::free() {
    Panel::free();
    appconfig().modaled = false;
}

Handle<Text> HowTo::addPageTurner(std::string label, std::string id, int step) {
    // The step also mirrors the position: 1 puts the turner at x = 75 and -1 at x = -75.
    auto turner = group()->addText(std::move(label), plain(20, white),
                                   {nextAt.x * static_cast<float>(step), nextAt.y});
    turner->hitArea = Rect::centred({120, 44});
    control(turner, std::move(id), [this, step] { turnTo(page_ + step); });
    return turner;
}

void HowTo::turnTo(int page) {
    // A second finger may still be on a turner that the first one has hidden.
    if (page < 1 || page > pages) return;
    page_ = page;
    const std::string number = std::to_string(page);
    counter_->setText("How to Play - Page " + number + " of " + std::to_string(pages));
    image_.remove();
    image_ = group()->addImage("manual/ins_page" + number + ".jpg", {300, 400});
    // Page 1 hides the previous turner and page 23 the next one, so the visible turners cannot
    // leave the range.
    next_->isVisible = page < pages;
    previous_->isVisible = page > 1;
}

}  // namespace pookle
