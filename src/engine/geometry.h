// Points, sizes, rectangles and colours in the content area: x to the right, y downwards.
#pragma once

namespace pookle {

struct Vec2 {
    float x = 0;
    float y = 0;

    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec2 operator*(Vec2 a, float k) { return {a.x * k, a.y * k}; }
    friend constexpr bool operator==(Vec2, Vec2) = default;
};

struct Size {
    float width = 0;
    float height = 0;

    [[nodiscard]] constexpr Size grown(float by) const { return {width + by, height + by}; }
    friend constexpr Size operator*(Size a, float k) { return {a.width * k, a.height * k}; }
    friend constexpr bool operator==(Size, Size) = default;
};

struct Rect {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    [[nodiscard]] static constexpr Rect centred(Size size) {
        return {-size.width / 2, -size.height / 2, size.width / 2, size.height / 2};
    }
    [[nodiscard]] constexpr float width() const { return right - left; }
    [[nodiscard]] constexpr float height() const { return bottom - top; }
    [[nodiscard]] constexpr Vec2 centre() const { return {(left + right) / 2, (top + bottom) / 2}; }
    [[nodiscard]] constexpr bool contains(Vec2 p) const {
        return p.x >= left && p.x <= right && p.y >= top && p.y <= bottom;
    }
    [[nodiscard]] Rect united(const Rect& other) const;
};

// An affine map: x' = a x + c y + tx, y' = b x + d y + ty.
struct Transform {
    float a = 1;
    float b = 0;
    float c = 0;
    float d = 1;
    float tx = 0;
    float ty = 0;

    // Scales, then turns clockwise, then moves to `position`.
    [[nodiscard]] static Transform placing(Vec2 position, float degrees, Vec2 scale);

    [[nodiscard]] constexpr Vec2 operator()(Vec2 p) const {
        return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty};
    }
    // The upright box around the mapped rectangle.
    [[nodiscard]] Rect operator()(const Rect& rect) const;
    // How much it stretches each axis.
    [[nodiscard]] Vec2 scale() const;

    // Applies `inner` first.
    friend constexpr Transform operator*(const Transform& outer, const Transform& inner) {
        const Vec2 origin = outer(Vec2{inner.tx, inner.ty});
        return {outer.a * inner.a + outer.c * inner.b,
                outer.b * inner.a + outer.d * inner.b,
                outer.a * inner.c + outer.c * inner.d,
                outer.b * inner.c + outer.d * inner.d,
                origin.x,
                origin.y};
    }
};

// Channels run from 0 to 1; the default is white.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    [[nodiscard]] static constexpr Color grey(float level) { return {level, level, level}; }
    [[nodiscard]] constexpr Color faded(float share) const { return {r, g, b, a * share}; }
    friend constexpr bool operator==(Color, Color) = default;
};

inline constexpr Color white{1, 1, 1};
inline constexpr Color black{0, 0, 0};
inline constexpr Color yellow{1, 1, 0};

inline constexpr Size contentSize{320, 480};
inline constexpr Vec2 contentCentre{contentSize.width / 2, contentSize.height / 2};

}  // namespace pookle
