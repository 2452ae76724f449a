/*
 * Builds the mode menu: a home button, a slightly tilted box for each entry of `modeLooks` and, if
 * a promotion is offered here, its card. All pieces are then zoomed in together. The home button
 * and the boxes act through `leavingFor`, which wraps the next step so that the screen leaves
 * first.
 */
#include "screens/choosemain.h"

#include "fx/particles.h"
#include "fx/scanim.h"
#include "promo/promotions.h"
#include "screens/looks.h"
#include "screens/modes.h"

namespace pookle {
namespace {

constexpr Vec2 homeAt{32, 32};
constexpr Vec2 cardAt{160, 433};
constexpr float firstBoxY = 85;
constexpr float boxPitch = 65;

// Within a box.
constexpr Vec2 nameAt{9, -9};
constexpr Vec2 sublineAt{9, 10};
constexpr Vec2 eggAt{-76, -1};

}  // namespace

void ChooseMain::show() {
    open({}, leavingFor(ways_.home));
    context.scanim.pause();
    context.particles.letitsnow();

    addButton("skins/homebtn2.png", 50, homeAt, "home", leavingFor(ways_.home));
    // A mode's number is its place in `modeLooks`, counted from 1, so reordering that table
    // changes what each box starts. The third box sits at y = 85 + 65 * 2 = 215.
    for (int levelmode = 1; const ModeLook& look : modeLooks) addModeBox(levelmode++, look);
    if (context.promotions.showInEndlevelChoose()) addCard(cardAt);

    // Only what is in the group by now gets zoomed, so this follows the last addition.
    for (const auto& child : group()->children()) zoomIn(*child);
}

void ChooseMain::press(Node& control) {
    control.toFront();
    Screen::press(control);
}

void ChooseMain::release(Node& control) {
    if (control.id == "promote") control.toBack();  // It would cover the card's close icon.
    Screen::release(control);
}

void ChooseMain::addModeBox(int levelmode, const ModeLook& look) {
    const auto box = group()->addGroup(
        {contentCentre.x, firstBoxY + boxPitch * static_cast<float>(levelmode - 1)});
    box->rotation = context.engine.random.jitter(5);

    box->addImage("skins/bigwhitebox3.png", {160, 50});
    box->addText(look.name, embossed(18, ink::red), nameAt);
    const auto bar = box->addRect({126, 13}, {1, 0.8F, 0.25F}, sublineAt);
    bar->cornerRadius = 6;
    bar->alpha = 0.5F;
    box->addText(look.subline, embossed(10, ink::brown), sublineAt);
    box->addImage(look.egg, {50, 50}, eggAt);

    control(box, "levelchoose", leavingFor([this, levelmode] { ways_.mode(levelmode); }));
}

void ChooseMain::zoomIn(Node& object) {
    // The returned functions run after this call has ended, so they refer to the engine's
    // generator and keep their own copy of `scale`. Each wobble turns the node from the rotation
    // it has by then.
    const auto wobbleTo = [&random = context.engine.random](float scale) {
        return [&random, scale](const Node& node) {
            return Pose{.scale = scale, .rotation = node.rotation + random.jitter(10)};
        };
    };
    object.setScale(3);
    // The last step's rotation is read here, before any wobble, so a box settles back on the tilt
    // it was given in `addModeBox`.
    transitions.animate(Handle<Node>(object))
        .to({.scale = 0.8F}, 200ms)
        .to(wobbleTo(1.2F), 200ms)
        .to(wobbleTo(0.9F), 75ms)
        .to(wobbleTo(1.1F), 100ms)
        .to({.scale = 1, .rotation = object.rotation}, 50ms);
}

Action ChooseMain::leavingFor(Action next) {
    return [this, next = std::move(next)] { leave({.x = -480}, 400ms, next); };
}

}  // namespace pookle
