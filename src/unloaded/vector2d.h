// A vector in the plane. Angles are in radians.
#pragma once

namespace pookle::unloaded {

struct Vector2D {
    float x = 0;
    float y = 0;

    [[nodiscard]] Vector2D copy() const { return *this; }
    [[nodiscard]] float magnitude() const;
    [[nodiscard]] Vector2D perpendicular() const { return {y, -x}; }
    [[nodiscard]] bool equals(Vector2D other) const { return x == other.x && y == other.y; }
    [[nodiscard]] float dot(Vector2D other) const { return x * other.x + y * other.y; }
    [[nodiscard]] float dist(Vector2D other) const { return Sub(*this, other).magnitude(); }

    // These give a new vector.
    [[nodiscard]] static Vector2D Add(Vector2D a, Vector2D b) { return {a.x + b.x, a.y + b.y}; }
    [[nodiscard]] static Vector2D Sub(Vector2D a, Vector2D b) { return {a.x - b.x, a.y - b.y}; }
    [[nodiscard]] static Vector2D Mult(Vector2D v, float k) { return {v.x * k, v.y * k}; }
    [[nodiscard]] static Vector2D Div(Vector2D v, float k) { return {v.x / k, v.y / k}; }
    [[nodiscard]] static Vector2D Perpendicular(Vector2D v) { return v.perpendicular(); }
    [[nodiscard]] static Vector2D Rotate(Vector2D v, float angle);
    // A zero vector stays as it is.
    [[nodiscard]] static Vector2D Normalize(Vector2D v);
    // Caps x and y, each on its own; it does not cap the length.
    [[nodiscard]] static Vector2D Limit(Vector2D v, float maximum);
    [[nodiscard]] static float Dist(Vector2D a, Vector2D b) { return a.dist(b); }

    // These do the same to this vector.
    void add(Vector2D other) { *this = Add(*this, other); }
    void sub(Vector2D other) { *this = Sub(*this, other); }
    void mult(float k) { *this = Mult(*this, k); }
    void div(float k) { *this = Div(*this, k); }
    void rotate(float angle) { *this = Rotate(*this, angle); }
    void normalize() { *this = Normalize(*this); }
    void limit(float maximum) { *this = Limit(*this, maximum); }
};

}  // namespace pookle::unloaded
