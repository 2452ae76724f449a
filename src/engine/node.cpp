/*
 * Ties a display object to its parent and to the handles that refer to it. Coordinates are mapped
 * by climbing the parents up to the root, whose own map comes last.
 */
#include "engine/node.h"

#include "engine/stage.h"

namespace pookle {

Node::Node(Stage& stage, Kind kind) : stage_(stage), kind_(kind) {
    ++stage_.liveNodes_;
}

Node::~Node() {
    life_.reset();
    --stage_.liveNodes_;
}

Handle<Group> Node::parent() const {
    return parent_ != nullptr ? Handle<Group>(*parent_) : Handle<Group>();
}

void Node::toFront() {
    if (parent_ != nullptr) parent_->raise(*this);
}

void Node::toBack() {
    if (parent_ != nullptr) parent_->lower(*this);
}

void Node::remove() {
    if (parent_ == nullptr) return;
    life_.reset();
    // The returned owner is dropped at once, which destroys this object, so no member may be used
    // after this line.
    parent_->detach(*this);
}

Transform Node::toParent() const {
    return Transform::placing({x, y}, rotation, {xScale, yScale});
}

Transform Node::toContent() const {
    return parent_ != nullptr ? parent_->toContent() * toParent() : toParent();
}

Vec2 Node::contentPosition() const {
    // The position is already in the parent's coordinates, so the object's own scale and rotation
    // stay out.
    return parent_ != nullptr ? parent_->toContent()(position()) : position();
}

Rect Node::contentBounds() const {
    return toContent()(bounds().value_or(Rect{}));
}

Rect Node::anchored(Size size) const {
    const float left = -anchor.x * size.width;
    const float top = -anchor.y * size.height;
    return {left, top, left + size.width, top + size.height};
}

}  // namespace pookle
