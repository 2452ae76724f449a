/*
 * Routes touches through the display tree and keys through the registered handlers. A touch goes
 * to its finger's focused object, if there is one; otherwise collectHits lists the listeners under
 * the point and deliver tries them until one returns true. They are collected as handles before
 * the first is called, so a listener may change the tree.
 */
#include "engine/input.h"

#include <utility>
#include <vector>

namespace pookle {
namespace {

// Appends the listeners under the point, topmost first and a child before its group.
bool collectHits(Node& node, const Transform& parentToContent, Vec2 point,
                 std::vector<Handle<Node>>& listeners) {
    if (!node.isVisible || node.alpha <= 0) return false;
    const Transform toContent = parentToContent * node.toParent();
    bool hit = false;
    // On a group, a hit area replaces the search through its children.
    if (node.hitArea) {
        hit = toContent(*node.hitArea).contains(point);
    } else if (node.kind() == Node::Kind::group) {
        const auto& children = static_cast<Group&>(node).children();
        for (auto child = children.rbegin(); child != children.rend(); ++child) {
            // The call stands before the ||, so lower children are still searched after a hit.
            hit = collectHits(**child, toContent, point, listeners) || hit;
        }
    } else if (const auto bounds = node.bounds()) {
        hit = toContent(*bounds).contains(point);
    }
    if (hit && node.onTouch) listeners.emplace_back(node);
    return hit;
}

bool deliver(const Handle<Node>& target, TouchEvent event) {
    if (!target || !target->onTouch) return false;
    event.target = target;
    // A copy, since the listener may remove its object.
    return TouchListener(target->onTouch)(event);
}

}  // namespace

void Input::touch(const TouchEvent& event) {
    if (event.phase == TouchPhase::began) focus_.erase(event.finger);

    // A touch whose object has gone is not passed to whatever lies there now.
    if (const auto focused = focus_.find(event.finger); focused != focus_.end()) {
        // Passes a copy of the handle, because the listener may call releaseFocus, which destroys
        // the map's entry.
        deliver(Handle<Node>(focused->second), event);
    } else {
        std::vector<Handle<Node>> listeners;
        collectHits(stage_.tree(), {}, event.position, listeners);
        for (const auto& listener : listeners) {
            if (deliver(listener, event)) break;
        }
    }

    if (event.phase == TouchPhase::ended || event.phase == TouchPhase::cancelled) {
        focus_.erase(event.finger);
    }
}

bool Input::key(const KeyEvent& event) {
    std::function<bool(const KeyEvent&)> newestCaptor;
    // Captors come in order of registration, so the last one assigned is the newest.
    keyCaptors_.forEach([&](const auto& captor) { newestCaptor = captor; });
    if (newestCaptor) return newestCaptor(event);

    bool handled = false;
    keyHandlers_.forEach([&](const auto& handler) { handled = handler(event) || handled; });
    return handled;
}

Hold Input::onBackKey(Action action) {
    return onKey([action = std::move(action)](const KeyEvent& event) {
        if (!event.releasesBackOrMenu()) return false;
        action();
        return true;
    });
}

}  // namespace pookle
