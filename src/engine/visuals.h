// The display objects that show something: pictures, texts, shapes, lines and swarms.
#pragma once

#include <string>
#include <vector>

#include "engine/node.h"
#include "engine/services.h"

namespace pookle {

enum class Blend { normal, add, screen };

// A picture that holds one row of equal frames, and the size at which a frame is shown.
struct SpriteSheet {
    PictureId picture{};
    int frames = 1;
    Size frameSize;
};

// A picture scaled to a rectangle, or one frame of a sheet.
class Image final : public Node {
public:
    Image(Stage& stage, const SpriteSheet& sheet);

    PictureId picture;
    Size size;
    Color tint = white;
    Blend blend = Blend::normal;

    // Runs through all frames in `cycle`, again and again.
    void play(Duration cycle);
    [[nodiscard]] int frames() const { return frames_; }
    // Counted from 0.
    [[nodiscard]] int frame() const;

    [[nodiscard]] std::optional<Rect> bounds() const override { return anchored(size); }

private:
    int frames_;
    Duration cycle_{};
    Duration began_{};
};

class Text final : public Node {
public:
    Text(Stage& stage, std::string text, TextStyle style);

    [[nodiscard]] const std::string& text() const { return text_; }
    [[nodiscard]] const TextStyle& style() const { return style_; }
    [[nodiscard]] Size size() const { return size_; }
    void setText(std::string text);
    void setColor(Color color) { style_.color = color; }

    [[nodiscard]] std::optional<Rect> bounds() const override { return anchored(size_); }

private:
    std::string text_;
    TextStyle style_;
    Size size_;
};

struct Gradient {
    enum class Direction { down, right };

    Color to;  // It starts from the shape's fill.
    Direction direction = Direction::down;
};

// A rectangle; with round corners as large as it allows, a circle.
class Shape final : public Node {
public:
    Shape(Stage& stage, Size extent, Color color)
        : Node(stage, Kind::shape), size(extent), fill(color) {}

    Size size;
    Color fill;
    std::optional<Gradient> gradient;
    float cornerRadius = 0;
    float strokeWidth = 0;  // Centred on the outline.
    Color stroke = white;

    [[nodiscard]] std::optional<Rect> bounds() const override { return anchored(size); }
};

// Straight strokes, drawn in their order. Their ends are given from the object's origin.
class Lines final : public Node {
public:
    struct Segment {
        Vec2 from;
        Vec2 to;
        float width = 1;
        Color color = white;
    };

    explicit Lines(Stage& stage) : Node(stage, Kind::lines) {}

    std::vector<Segment> segments;

    [[nodiscard]] std::optional<Rect> bounds() const override;
};

// Many small pictures that one owner rewrites every frame. It takes no room and no touch.
class Swarm final : public Node {
public:
    struct Speck {
        PictureId picture{};
        Vec2 position;
        Size size;
        float rotation = 0;
        Color color = white;
        Blend blend = Blend::normal;
    };

    explicit Swarm(Stage& stage) : Node(stage, Kind::swarm) {}

    std::vector<Speck> specks;

    [[nodiscard]] std::optional<Rect> bounds() const override { return std::nullopt; }
};

}  // namespace pookle
