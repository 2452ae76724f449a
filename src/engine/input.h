// Delivers touches to display objects and keys to their handlers.
#pragma once

#include <cstdint>
#include <map>

#include "engine/listeners.h"
#include "engine/stage.h"

namespace pookle {

enum class Key { back, menu, other };
enum class KeyPhase { down, up };

struct KeyEvent {
    Key key = Key::other;
    KeyPhase phase = KeyPhase::down;

    [[nodiscard]] bool releasesBackOrMenu() const {
        return phase == KeyPhase::up && key != Key::other;
    }
};

class Input {
public:
    explicit Input(Stage& stage) : stage_(stage) {}

    // To the object in focus, else to the topmost listening object under the touch and on down
    // until one handles it. A group is under the touch when anything visible in it is.
    void touch(const TouchEvent& event);

    // Sends the rest of this touch to the event's target, wherever the finger goes.
    void setFocus(const TouchEvent& event) { focus_[event.finger] = event.target; }
    void releaseFocus() { focus_.clear(); }

    // To every handler in the order of registration; true when any of them handled it.
    bool key(const KeyEvent& event);
    Hold onKey(std::function<bool(const KeyEvent&)> handler) {
        return keyHandlers_.add(std::move(handler));
    }
    // A handler for the release of the back or menu key, which it consumes.
    Hold onBackKey(Action action);

    // While the hold is kept, this handler alone gets the keys.
    Hold captureKeys(std::function<bool(const KeyEvent&)> handler) {
        return keyCaptors_.add(std::move(handler));
    }

private:
    Stage& stage_;
    std::map<std::int64_t, Handle<Node>> focus_;
    Listeners<bool(const KeyEvent&)> keyHandlers_;
    Listeners<bool(const KeyEvent&)> keyCaptors_;
};

}  // namespace pookle
