// A display object that owns others. The child added last lies on top.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/visuals.h"

namespace pookle {

class Group final : public Node {
public:
    explicit Group(Stage& stage) : Node(stage, Kind::group) {}

    // Normally (x, y) is the children's origin; with this set, the anchor applies to their bounds.
    bool anchorChildren = false;

    Handle<Group> addGroup(Vec2 at = {});
    Handle<Image> addImage(std::string_view name, Size size, Vec2 at = {});
    Handle<Image> addImage(PictureId picture, Size size, Vec2 at = {});
    Handle<Image> addSprite(const SpriteSheet& sheet, Vec2 at = {});
    Handle<Text> addText(std::string text, TextStyle style, Vec2 at = {});
    Handle<Shape> addRect(Size size, Color fill, Vec2 at = {});
    Handle<Shape> addCircle(float radius, Color fill, Vec2 at = {});
    Handle<Lines> addLines(std::vector<Lines::Segment> segments = {});
    Handle<Swarm> addSwarm();

    // Takes an object over from its parent and puts it on top. Its x and y stay as they are.
    void insert(const Handle<Node>& child);
    void clear();

    [[nodiscard]] const std::vector<std::unique_ptr<Node>>& children() const { return children_; }
    [[nodiscard]] std::size_t numChildren() const { return children_.size(); }
    // Counted from 0, the lowest; empty when there is no such child.
    [[nodiscard]] Handle<Node> child(std::size_t index) const;

    [[nodiscard]] std::optional<Rect> bounds() const override;
    [[nodiscard]] Transform toParent() const override;

private:
    friend class Node;

    template <class T, class... Args>
    Handle<T> add(Vec2 at, Args&&... args);
    std::vector<std::unique_ptr<Node>>::iterator placeOf(const Node& child);
    std::unique_ptr<Node> detach(const Node& child);
    void raise(const Node& child);
    void lower(const Node& child);

    std::vector<std::unique_ptr<Node>> children_;
};

}  // namespace pookle
