/*
 * Lays out the main menu and keeps its play button, captions and promotion card in step. show()
 * builds the controls and starts a timer; when that fires, promote() may pop up a card and move
 * the play button aside for it. act() watches for the card's close control and moves the button
 * back. The menu stays in place under the exit dialog and the how-to pager, and takesTouches()
 * makes it deaf while the shared `modaled` flag is set.
 */
#include "screens/mainscreen.h"

#include <algorithm>

#include "audio/keysound.h"
#include "fx/scanim.h"
#include "gameconfig/display.h"
#include "promo/promotions.h"
#include "promo/xad.h"
#include "screens/looks.h"

namespace pookle {
namespace {

constexpr Vec2 playAt{160, 220};
constexpr float playBesideCardX = 260;
constexpr Vec2 cardAt{100, 215};
constexpr Duration promotionDelay = 5000ms;

constexpr float topRowY = 21;
constexpr float bottomRowY = 454;
constexpr Size cornerHitSize{40, 42};
constexpr Size eggSize{35, 35};

constexpr OutsideLink likeLink{"fb", Link::fb, "go to App's FaceBook Page"};
constexpr OutsideLink followLink{"insta", Link::insta, "go to App's Instagram"};
constexpr OutsideLink moreAppsLink{"moregames", Link::otherapp, "see other Games"};

// The meadow is too lively to read a text straight off it.
void addTag(Group& group, const Text& text, Size margin) {
    // The tag is measured from the text, so the text has to be in place first; toBack() then puts
    // the tag beneath it.
    const Size size{text.size().width + margin.width, text.size().height + margin.height};
    const auto tag = group.addRect(size, {1, 0.97F, 0.87F, 0.92F}, text.position());
    // Half the height gives fully round ends, up to a limit: a tag 20 high gets a radius of 10,
    // one 40 high gets 12 and not 20.
    tag->cornerRadius = std::min(size.height / 2, 12.0F);
    tag->strokeWidth = 1;
    tag->stroke = {0.63F, 0.37F, 0.15F};
    tag->toBack();
}

}  // namespace

void MainScreen::show() {
    context.xad.Prepare();
    context.scanim.resume();
    // The handler stays registered until free(), so the back key has to be ignored while the menu
    // slides out.
    open({}, [this] {
        if (!isLeaving()) ways_.backKey();
    });
    context.gameconfig.setEnv();

    playButton_ = addButton("skins/btnplay.png", 80, playAt, "menu", [this] {
        leave({.x = -480}, 400ms, ways_.play);
        context.scanim.popTitleLogo(LogoDirection::up);
    });
    context.promotions.refresh();
    // The member owns the timer, which lets free() call it off when the menu closes within the
    // five seconds.
    promotionTimer_ = context.engine.after(promotionDelay, [this] { promote(); });
    context.keysound.ambienceOn();
    context.scanim.popTitleLogo(LogoDirection::down);

    addTopRow();
    addCaptions();
    // Has to come after everything else is built, since it fades in the children that exist at
    // this moment.
    fadeIn();
}

// The timer goes first: promote() works on the group and the play button, which are gone after
// Screen::free().
void MainScreen::free() {
    promotionTimer_.cancel();
    Screen::free();
}

bool MainScreen::takesTouches() const {
    return !appconfig().modaled && !isLeaving();
}

void MainScreen::act(Node& control) {
    // The card's controls share this screen's listener, so its close control arrives here too. The
    // play button returns to the middle and the control's own action still runs.
    if (control.id == "closepromote") movePlayButton(playAt.x);
    Screen::act(control);
}

void MainScreen::addTopRow() {
    const AdjOffsets& shift = context.gameconfig.getAdj();
    // The icons are drawn 30 wide but answer over 40. Their centres are 40 apart, at 21 and 61, so
    // the two areas meet at 41 without overlapping.
    addButton("skins/exit.png", 30, {21 + shift.menu_x, topRowY}, "exit", ways_.exit)->hitArea =
        Rect::centred(cornerHitSize);
    addSwitch(speakerLook, 30, {61 + shift.menu_x, topRowY}, "speaker", appconfig().soundstate,
              &KeySound::mute)
        ->hitArea = Rect::centred(cornerHitSize);
    addSocialLink("skins/fblike.png", "Like us!", {295 + shift.dot_x, topRowY}, likeLink);
    addSocialLink("skins/insta.png", "Follow us!", {250 + shift.dot_x, topRowY}, followLink);
}

void MainScreen::addSocialLink(std::string_view image, std::string caption, Vec2 at,
                               const OutsideLink& link) {
    const auto button = group()->addGroup(at);
    button->addImage(image, {27, 27});
    addTag(*button, *button->addText(std::move(caption), plain(8, ink::brown), {0, 20}), {8, 2});
    button->hitArea = Rect{-21, -21, 21, 27};
    linkControl(button, link);
}

void MainScreen::addCaptions() {
    // The returned action refers to `panel` and does not copy it, so it must be a member of ways_,
    // which lives as long as the screen.
    const auto opening = [this](const Action& panel) {
        return [this, &panel] {
            sound(Cue::plank);
            panel();
        };
    };
    const float aboutX = 24 + context.gameconfig.getAdj().menu_x;

    if (appconfig().showotherapp) {
        linkControl(
            addCaption("More Apps by this developer", 100, "movingimg/eggc.png", {176, bottomRowY}),
            moreAppsLink);
    }
    control(addCaption("About", 0, "movingimg/egga.png", {aboutX, bottomRowY}), "about",
            opening(ways_.about));
    control(addCaption("How to Play", 0, "movingimg/egge.png", {114, 290}), "howto",
            opening(ways_.howto));
}

// The egg is only an ornament; the caption that is returned stands to its right.
Handle<Group> MainScreen::addCaption(std::string text, float wrapWidth, std::string_view egg,
                                     Vec2 eggAt) {
    constexpr Size margin{18, 6};
    TextStyle style = embossed(15, ink::brown);
    style.wrapWidth = wrapWidth;
    style.align = Align::centre;

    group()->addImage(egg, eggSize, eggAt);
    auto caption = group()->addGroup(eggAt);
    const auto words = caption->addText(std::move(text), style);
    addTag(*caption, *words, margin);

    const float width = words->size().width + margin.width;
    // Moves the caption from the egg's centre until the two touch. For words 82 wide the tag is 82
    // + 18 = 100, the shift is (35 + 100) / 2 = 67.5, and the tag's left edge falls at 17.5, the
    // egg's right edge.
    caption->x += (eggSize.width + width) / 2;
    caption->hitArea = Rect::centred({width, 44});
    return caption;
}

void MainScreen::fadeIn() {
    for (const auto& child : group()->children()) {
        // The play button makes its own entrance below, so it must not be made faint here.
        if (child.get() == playButton_.get()) continue;
        child->alpha = faint;
        transitions.animate(Handle<Node>(*child)).to({.alpha = 1}, 1000ms);
    }
    popdot(transitions, playButton_);
}

void MainScreen::promote() {
    // The button makes room only if a card really came up; popCard() returns false when there is
    // none to show.
    if (context.promotions.showInMainScreen() && popCard(cardAt)) movePlayButton(playBesideCardX);
    context.promotions.versionUpdate();
}

void MainScreen::movePlayButton(float x) {
    transitions.animate(playButton_).to({.x = x}, 500ms);
}

}  // namespace pookle
