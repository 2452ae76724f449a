/*
 * Feeds frames and input events to an engine and reads the outcome back from its stage. Time is
 * handed over in frames by step and runUntil, while touches and keys go straight to the input. The
 * queries walk the visible tree anew on each call, so they show the stage as it stands at that
 * moment.
 */
#include "headless/driver.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

namespace pookle {
namespace {

// Visits a group before its children, from the lowest up, and skips a hidden or transparent group
// with all it contains.
template <class Visit>
void forEachVisible(const Group& group, Visit&& visit) {
    for (const auto& child : group.children()) {
        if (!child->isVisible || child->alpha <= 0) continue;
        visit(*child);
        if (child->kind() == Node::Kind::group) {
            forEachVisible(static_cast<const Group&>(*child), visit);
        }
    }
}

template <class Visit>
void forEachVisibleText(const Group& group, Visit visit) {
    forEachVisible(group, [&](Node& node) {
        if (node.kind() == Node::Kind::text) visit(static_cast<Text&>(node));
    });
}

}  // namespace

Driver::Driver(Engine& engine) : frameLength(Duration(1s) / engine.content.fps), engine_(engine) {}

// A condition that is never met makes runUntil spend the whole time.
void Driver::run(Duration time) {
    runUntil([] { return false; }, time);
}

// Asks done before each frame, so a condition that already holds costs no time. With frames of 16
// ms and a limit of 40 ms the engine gets 16, 16 and 8 ms. The frame length must be above zero, or
// the time left would not shrink.
bool Driver::runUntil(const std::function<bool()>& done, Duration limit) {
    // Not by the game's clock, which stands still under an advert.
    for (Duration left = limit; !done(); left -= frameLength) {
        // Comes after done has been asked, so a condition met by the very last frame still returns
        // true.
        if (left <= Duration::zero()) return false;
        engine_.frame(std::min(frameLength, left));
    }
    return true;
}

void Driver::touch(TouchPhase phase, Vec2 point) {
    engine_.input.touch({.phase = phase, .position = point});
}

// Both events arrive before another frame is run; to hold a touch, call touch and run frames in
// between.
void Driver::tap(Vec2 point) {
    touch(TouchPhase::began, point);
    touch(TouchPhase::ended, point);
}

void Driver::tap(const Handle<Node>& object) {
    tap(object->contentBounds().centre());
}

void Driver::tap(std::string_view id) {
    // Only visible objects are found, so a hidden button throws just as a missing one does.
    const Handle<Node> object = find(id);
    if (!object) throw std::invalid_argument(fmt::format("no \"{}\" to tap", id));
    tap(object);
}

void Driver::swipe(Vec2 from, Vec2 to) {
    touch(TouchPhase::began, from);
    touch(TouchPhase::moved, to);
    touch(TouchPhase::ended, to);
}

bool Driver::pressBack() {
    engine_.input.key({Key::back, KeyPhase::down});
    // The answer to the press is dropped; the release decides the result.
    return engine_.input.key({Key::back, KeyPhase::up});
}

std::vector<Handle<Node>> Driver::visible() const {
    std::vector<Handle<Node>> objects;
    forEachVisible(engine_.stage.tree(), [&](Node& node) { objects.emplace_back(node); });
    return objects;
}

Handle<Node> Driver::find(std::string_view id) const {
    Handle<Node> topmost;
    forEachVisible(engine_.stage.tree(), [&](Node& node) {
        // Later matches lie higher, so overwriting the handle leaves the topmost one.
        if (node.id == id) topmost = Handle<Node>(node);
    });
    return topmost;
}

Handle<Text> Driver::findText(std::string_view text) const {
    Handle<Text> topmost;
    forEachVisibleText(engine_.stage.tree(), [&](Text& label) {
        if (label.text() == text) topmost = Handle<Text>(label);
    });
    return topmost;
}

std::vector<std::string> Driver::texts() const {
    std::vector<std::string> all;
    forEachVisibleText(engine_.stage.tree(),
                       [&](const Text& label) { all.push_back(label.text()); });
    return all;
}

bool Driver::shows(std::string_view part) const {
    return std::ranges::any_of(
        texts(), [part](const std::string& text) { return text.find(part) != std::string::npos; });
}

}  // namespace pookle
