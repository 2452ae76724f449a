// A display object: its place in the stage's tree, its pose and what hangs on it.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/geometry.h"
#include "engine/handle.h"
#include "engine/hold.h"
#include "engine/timer.h"

namespace pookle {

class Group;
class Node;
class Stage;

// The alpha of something that is there but not seen.
inline constexpr float faint = 0.01F;

enum class TouchPhase { began, moved, ended, cancelled };

struct TouchEvent {
    TouchPhase phase = TouchPhase::began;
    Vec2 position;
    std::int64_t finger = 0;
    Handle<Node> target;  // The listening object; filled in on delivery.
};

// Answers whether it handled the touch.
using TouchListener = std::function<bool(const TouchEvent&)>;

class Node {
public:
    enum class Kind { group, image, text, shape, lines, swarm };
    static constexpr std::size_t animatedProperties = 6;

    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    virtual ~Node();

    float x = 0;
    float y = 0;
    float xScale = 1;
    float yScale = 1;
    float rotation = 0;  // Degrees, clockwise.
    float alpha = 1;
    Vec2 anchor{0.5F, 0.5F};  // The share of the object's size that lies at (x, y).
    bool isVisible = true;

    std::string id;  // What a control is.
    Action exec;     // What a control does.
    TouchListener onTouch;
    std::optional<Rect> hitArea;  // In the object's own coordinates, in place of what it shows.
    OwnedTimer lightuptimer;      // Its idle animation, which ends with it.

    [[nodiscard]] Kind kind() const { return kind_; }
    [[nodiscard]] Handle<Group> parent() const;

    [[nodiscard]] Vec2 position() const { return {x, y}; }
    void moveTo(Vec2 point) {
        x = point.x;
        y = point.y;
    }
    void setScale(float scale) { xScale = yScale = scale; }

    void toFront();
    void toBack();
    // Destroys the object at once; only handles may refer to it afterwards.
    void remove();

    // What the object covers in its own coordinates; nothing for a group that shows nothing.
    [[nodiscard]] virtual std::optional<Rect> bounds() const = 0;
    [[nodiscard]] virtual Transform toParent() const;
    [[nodiscard]] Transform toContent() const;
    // Where (x, y) lies in the content area.
    [[nodiscard]] Vec2 contentPosition() const;
    [[nodiscard]] Rect contentBounds() const;

    [[nodiscard]] std::weak_ptr<const void> life() const { return life_; }

protected:
    Node(Stage& stage, Kind kind);

    [[nodiscard]] Stage& stage() const { return stage_; }
    // A box of the given size around the anchor.
    [[nodiscard]] Rect anchored(Size size) const;

private:
    friend class Group;
    friend class TransitionJob;

    Stage& stage_;
    Kind kind_;
    Group* parent_ = nullptr;
    std::shared_ptr<const void> life_ = std::make_shared<char>();
    // For each animated property, the move that started on it last.
    std::array<std::uint64_t, animatedProperties> claims_{};
};

}  // namespace pookle
