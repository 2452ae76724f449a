/*
 * Owns a group's children in a list that runs from the lowest to the topmost. The public add
 * functions all end in add(), which creates the node, sets its parent and returns a handle. Node's
 * remove, toFront and toBack come back here through detach, raise and lower.
 */
#include "engine/group.h"

#include <algorithm>
#include <utility>

#include "engine/stage.h"

namespace pookle {

template <class T, class... Args>
Handle<T> Group::add(Vec2 at, Args&&... args) {
    auto child = std::make_unique<T>(stage(), std::forward<Args>(args)...);
    Handle<T> handle(*child);
    child->moveTo(at);
    child->parent_ = this;
    children_.push_back(std::move(child));
    return handle;
}

Handle<Group> Group::addGroup(Vec2 at) {
    return add<Group>(at);
}

Handle<Image> Group::addImage(std::string_view name, Size size, Vec2 at) {
    return addImage(stage().graphics().picture(name), size, at);
}

Handle<Image> Group::addImage(PictureId picture, Size size, Vec2 at) {
    return addSprite({picture, 1, size}, at);
}

Handle<Image> Group::addSprite(const SpriteSheet& sheet, Vec2 at) {
    return add<Image>(at, sheet);
}

Handle<Text> Group::addText(std::string text, TextStyle style, Vec2 at) {
    return add<Text>(at, std::move(text), std::move(style));
}

Handle<Shape> Group::addRect(Size size, Color fill, Vec2 at) {
    return add<Shape>(at, size, fill);
}

Handle<Shape> Group::addCircle(float radius, Color fill, Vec2 at) {
    auto circle = addRect({2 * radius, 2 * radius}, fill, at);
    circle->cornerRadius = radius;
    return circle;
}

Handle<Lines> Group::addLines(std::vector<Lines::Segment> segments) {
    auto lines = add<Lines>({});
    lines->segments = std::move(segments);
    return lines;
}

Handle<Swarm> Group::addSwarm() {
    return add<Swarm>({});
}

// Detaching comes first, so a child already in this group just moves to the top. An object without
// a parent throws StaleHandle here.
void Group::insert(const Handle<Node>& child) {
    auto owned = child->parent()->detach(*child);
    owned->parent_ = this;
    children_.push_back(std::move(owned));
}

void Group::clear() {
    while (!children_.empty()) children_.back()->remove();
}

Handle<Node> Group::child(std::size_t index) const {
    return index < children_.size() ? Handle<Node>(*children_[index]) : Handle<Node>();
}

std::optional<Rect> Group::bounds() const {
    std::optional<Rect> all;
    for (const auto& child : children_) {
        const auto own = child->bounds();
        if (!own) continue;
        const Rect one = child->toParent()(*own);
        // Starts from the first child's box, since an empty Rect would draw the origin into the
        // union.
        all = all ? all->united(one) : one;
    }
    return all;
}

Transform Group::toParent() const {
    if (!anchorChildren) return Node::toParent();
    // With the box's left at 10, a width of 40 and anchor.x 0.5, tx is -30, which brings the box's
    // centre from 30 to 0 before scaling and turning.
    const Rect box = bounds().value_or(Rect{});
    return Node::toParent() * Transform{.tx = -box.left - anchor.x * box.width(),
                                        .ty = -box.top - anchor.y * box.height()};
}

std::vector<std::unique_ptr<Node>>::iterator Group::placeOf(const Node& child) {
    return std::ranges::find(children_, &child, &std::unique_ptr<Node>::get);
}

// The child must be in this group, because the place found is used unchecked. Whoever drops the
// returned pointer destroys the child.
std::unique_ptr<Node> Group::detach(const Node& child) {
    const auto place = placeOf(child);
    auto owned = std::move(*place);
    children_.erase(place);
    return owned;
}

void Group::raise(const Node& child) {
    const auto place = placeOf(child);
    // Raising b in a, b, c, d gives a, c, d, b; the others keep their order.
    std::rotate(place, place + 1, children_.end());
}

void Group::lower(const Node& child) {
    const auto place = placeOf(child);
    std::rotate(children_.begin(), place, place + 1);
}

}  // namespace pookle
