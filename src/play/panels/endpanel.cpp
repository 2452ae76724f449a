/*
 * Puts up the panel that ends a level and gives it its ways out. open() dims the level and drops a
 * box in, the caller writes its text into the returned group, and addButtons() then fills the
 * button row, as showgameover() does for a lost level. Home, level, restart and next go through
 * leavingFor() to slideoutlevel(), which clears the screen before the destination runs. The link
 * buttons leave the panel where it is.
 */
#include "play/panels/endpanel.h"

#include <fmt/format.h>

#include "gameconfig/display.h"
#include "gameconfig/format.h"
#include "gameconfig/links.h"
#include "play/panels/buttons.h"

namespace pookle {
namespace {

// The action keeps a reference to `links` and a view of the text, so both must outlive the button;
// the string literals passed here do.
Action opening(Links& links, Link link, std::string_view offlineText) {
    return [&links, link, offlineText] { links.open(link, offlineText); };
}

}  // namespace

Group& EndPanel::open(std::string_view image, Size size, float y) {
    const EndPanelsLook& look = field_.edition.endpanels;
    const auto panel = field_.layers.endpanel;
    field_.play(Cue::plank);
    panel->toFront();  // Above a butterfly that still hovers.
    panel->moveTo(contentCentre);
    // Goes in ahead of the image so that it is child 0, the one slideoutlevel() hides before the
    // panel moves.
    panel->addRect(look.dimmer, black, look.dimmerAt)->alpha = 0.7F;
    panel->addImage(image, size, {0, y});
    dropping_ = popdown(field_.paneltransitions, panel);
    return *panel;
}

void EndPanel::addButtons(const ButtonRowLook& row, bool offerNextLevel) {
    Vec2 at = row.first;
    // `at` is captured by reference and moves on after each button, so a button left out leaves no
    // gap: without "nextlevel", the "fb" button takes the fourth place.
    const auto add = [&](std::string_view image, std::string id, Action exec) {
        const auto button = field_.layers.endpanel->addImage(image, {45, 45}, at);
        makeButton(field_.engine, button, std::move(id), std::move(exec));
        at.x += row.spacing;
    };
    const auto entering = [this](int levelid) {
        return leavingFor([jumpstart = exits_.jumpstart, mode = field_.levelstatus.levelmode,
                           levelid] { jumpstart(mode, levelid); });
    };

    const int levelid = field_.levelstatus.levelid;
    add("skins/homebtn.png", "home", leavingFor(exits_.toMainScreen));
    add("skins/btnlevel.png", "level", leavingFor(exits_.toChooseMain));
    add("skins/btnrestart.png", "restart", entering(levelid));
    if (offerNextLevel) add("skins/btnnext.png", "nextlevel", entering(levelid + 1));
    add("skins/fblike.png", "fb",
        opening(field_.links, Link::fb,
                "Internet connectivity is required to go to App's FaceBook Page"));
    if (!field_.edition.endpanels.instaButton) return;
    add("skins/insta.png", "insta",
        opening(field_.links, Link::insta,
                "Internet connectivity is required to go to App's Instagram Page"));
}

void EndPanel::showgameover(std::string_view message) {
    const EndPanelsLook& look = field_.edition.endpanels;
    const LevelStatus& status = field_.levelstatus;
    Group& panel = open(look.lossImage, look.lossBox, -20);
    panel.addText(std::string(message), look.lossMessage, {0, look.lossMessageY});
    panel.addText(fmt::format("{} Level - {}", field_.levelmodelabel(), status.levelid),
                  look.lossLines, {0, -20});
    panel.addText("Score : " + comma_value(status.score), look.lossLines, {0, 10});
    addButtons(look.lossButtons, false);
}

// The returned action holds `this`, so the EndPanel must live as long as its buttons.
Action EndPanel::leavingFor(Action destination) {
    return [this, destination = std::move(destination)] {
        field_.play(Cue::select);
        slideoutlevel(destination);
    };
}

void EndPanel::slideoutlevel(const Action& destination) {
    const Layers& layers = field_.layers;
    // A button can be pressed while the box is still dropping in; the drop must not go on
    // animating the panel as it slides out.
    dropping_.cancel();
    layers.hudlayer->child(0)->isVisible = false;
    layers.endpanel->child(0)->isVisible = false;
    field_.move(layers.boardlayer).to({.y = -600}, 300ms);
    field_.move(layers.endpanel).to({.y = 800}, 300ms);
    field_.move(layers.settingsbutton).to({.y = 800}, 300ms);
    // The four moves take the same 300ms, and the destination hangs on this one alone, so it runs
    // once, with the level off the screen.
    field_.move(layers.hudlayer).to({.y = 800}, 300ms).then(destination);
}

}  // namespace pookle
