/*
 * Holds what the screens share: a group on the stage, its transitions, the back key, and one touch
 * path for every control. control() gives a node an id, an action and the common listener. The
 * listener sends a touch to begin(), which notes what each finger pressed, and to end(), which
 * checks that note and calls act(). Leaving runs through slideOut(), which sets leaving_, and
 * free(), which clears it again.
 */
#include "screens/screen.h"

#include <functional>
#include <utility>

#include "audio/keysound.h"
#include "gameconfig/display.h"
#include "promo/promotions.h"

namespace pookle {

Screen::Screen(const ScreenContext& screenContext, Feel feel)
    : context(screenContext), transitions(screenContext.engine.scheduler), feel_(feel) {}

void Screen::free() {
    backKey_.release();
    // Transitions stop before their nodes are removed, so none is left working on a group that is
    // gone.
    transitions.cancel();
    groupClean(group_);
    pressed_.clear();
    leaving_ = false;
}

void Screen::open(Vec2 origin, Action onBackKey) {
    // A virtual call, so a derived free() also runs whenever its screen opens. Anything it resets
    // must be set after open().
    free();
    if (onBackKey) backKey_ = context.engine.input.onBackKey(std::move(onBackKey));
    group_ = context.engine.stage.root().addGroup(origin);
}

AppConfig& Screen::appconfig() const {
    return context.gameconfig.getAppConfig();
}

void Screen::sound(Cue cue) const {
    context.keysound.play(cue);
}

void Screen::control(const Handle<Node>& object, std::string id, Action exec) {
    object->id = std::move(id);
    object->exec = std::move(exec);
    object->onTouch = listener();
}

void Screen::linkControl(const Handle<Node>& object, const OutsideLink& link) {
    // The link is copied into the action, so it may be a temporary. Its `purpose` ends the
    // sentence below, as in "Internet connectivity is required to Rate and Review App".
    control(object, link.id, [this, link] {
        context.links.open(link.link,
                           std::string("Internet connectivity is required to ") + link.purpose);
    });
}

Handle<Image> Screen::addButton(std::string_view image, float size, Vec2 at, std::string id,
                                Action exec) {
    auto button = group_->addImage(image, {size, size}, at);
    control(button, std::move(id), std::move(exec));
    return button;
}

Handle<Image> Screen::addSwitch(SwitchLook look, float size, Vec2 at, std::string id, bool on,
                                bool (KeySound::*flip)()) {
    auto button = group_->addImage(on ? look.on : look.off, {size, size}, at);
    control(button, std::move(id), [this, button, look, flip] {
        // The flip returns the new state, and the picture follows that result rather than a state
        // remembered here.
        const bool nowOn = std::invoke(flip, context.keysound);
        button->picture = context.engine.graphics.picture(nowOn ? look.on : look.off);
    });
    return button;
}

Handle<Group> Screen::addCard(Vec2 at) {
    // Passing on the listener makes the card's controls go through the same begin(), end() and
    // act() as the screen's own.
    return context.promotions.parseObj(group_, at, listener());
}

bool Screen::popCard(Vec2 at) {
    const auto card = addCard(at);
    if (card) popdot(transitions, card);
    return static_cast<bool>(card);
}

void Screen::offerCard(Vec2 at) {
    if (context.promotions.showInEndlevelChoose()) popCard(at);
}

Transition Screen::slideOut(const Pose& to, Duration time) {
    leaving_ = true;
    return transitions.animate(group_).to(to, time);
}

void Screen::leave(const Pose& to, Duration time, Action next) {
    slideOut(to, time).then([this, next = std::move(next)] {
        // The screen is freed before `next` runs, so `next` may open this very screen again.
        free();
        next();
    });
}

void Screen::act(Node& control) {
    // A copy, since the action may remove its control.
    Action(control.exec)();
}

TouchListener Screen::listener() {
    return [this](const TouchEvent& event) {
        if (event.phase == TouchPhase::began) {
            begin(event);
        } else if (event.phase != TouchPhase::moved) {
            end(event);
        }
        return true;
    };
}

void Screen::begin(const TouchEvent& event) {
    // Drops a stale note even if the touch is then refused, so the finger's release cannot match
    // an earlier press.
    pressed_.erase(event.finger);
    if (!takesTouches()) return;
    pressed_[event.finger] = event.target;
    if (feel_.focus) context.engine.input.setFocus(event);
    press(*event.target);
}

void Screen::end(const TouchEvent& event) {
    // Taking the entry out here means that one press can lead to one action at most, whatever the
    // checks below decide.
    const auto pressed = pressed_.extract(event.finger);
    // A finger that came down elsewhere, perhaps on the screen before this one, asks for nothing.
    if (feel_.focus && !(pressed && pressed.mapped() == event.target)) return;

    // Comes before the next check, so that a cancelled or refused touch still undoes what press()
    // did to the control.
    release(*event.target);
    // Asked again since the press, because another finger may have started the screen's leaving in
    // between.
    if (event.phase == TouchPhase::cancelled || !takesTouches()) return;
    if (feel_.clicks) sound(Cue::select);
    act(*event.target);
}

}  // namespace pookle
