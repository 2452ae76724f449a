/*
 * Gives nodes a shared touch behaviour. makeButton stores the action on the node, and the listener
 * looks it up there when the touch ends, so an action replaced later takes effect.
 */
#include "play/panels/buttons.h"

#include <utility>

#include "gameconfig/display.h"
#include "promo/promotions.h"

namespace pookle {
namespace {

// The listener keeps a reference to the engine, which must outlive the buttons.
TouchListener buttontouch(Engine& engine) {
    return [&engine](const TouchEvent& event) {
        if (event.phase == TouchPhase::moved) return true;
        const bool pressed = event.phase == TouchPhase::began;
        // Any phase but `began` and `moved` restores the size, while the action needs `ended`.
        event.target->setScale(pressed ? 1.2F : 1);
        if (pressed) engine.input.setFocus(event);
        // A copy, since the action may remove its button.
        const Action exec = event.target->exec;
        if (event.phase == TouchPhase::ended && exec) exec();
        return true;
    };
}

}  // namespace

void makeButton(Engine& engine, const Handle<Node>& object, std::string id, Action exec) {
    object->id = std::move(id);
    object->exec = std::move(exec);
    object->onTouch = buttontouch(engine);
}

void offerPromotion(Playfield& field, const Handle<Group>& panel, float y) {
    if (!field.promotions.showInEndlevelChoose()) return;
    if (const auto card = field.promotions.parseObj(panel, {0, y}, buttontouch(field.engine))) {
        popdot(field.paneltransitions, card);
    }
}

}  // namespace pookle
