// A player's hands and eyes on an engine, with a clock that moves only when told to.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.h"

namespace pookle {

class Driver {
public:
    explicit Driver(Engine& engine);

    Duration frameLength;  // By the engine's frame rate, until it is changed.

    void step() { engine_.frame(frameLength); }
    // Exactly this long: the last frame may be a short one.
    void run(Duration time);
    // False when the limit came first.
    bool runUntil(const std::function<bool()>& done, Duration limit);

    // No time passes in any of these.
    void touch(TouchPhase phase, Vec2 point);
    void tap(Vec2 point);
    // In the middle of the object, whatever may lie over it.
    void tap(const Handle<Node>& object);
    // Throws when no such object is visible.
    void tap(std::string_view id);
    void swipe(Vec2 from, Vec2 to);
    // Down and up; true when the release was consumed.
    bool pressBack();

    // An object is visible unless it, or a group around it, is hidden or wholly transparent.
    // Lists run from the lowest object to the topmost.
    [[nodiscard]] std::vector<Handle<Node>> visible() const;
    // The topmost visible object with this id, or with this very text; empty when there is none.
    [[nodiscard]] Handle<Node> find(std::string_view id) const;
    [[nodiscard]] Handle<Text> findText(std::string_view text) const;
    [[nodiscard]] std::vector<std::string> texts() const;
    // Whether a visible text contains this.
    [[nodiscard]] bool shows(std::string_view part) const;

private:
    Engine& engine_;
};

}  // namespace pookle
