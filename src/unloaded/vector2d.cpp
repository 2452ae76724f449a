/*
 * Works out length, rotation, unit vector and cap for plane vectors.
 */
#include "unloaded/vector2d.h"

#include <algorithm>
#include <cmath>

namespace pookle::unloaded {

float Vector2D::magnitude() const {
    return std::hypot(x, y);
}

// A quarter turn, pi / 2, takes (1, 0) to (0, 1).
Vector2D Vector2D::Rotate(Vector2D v, float angle) {
    const float cosine = std::cos(angle);
    const float sine = std::sin(angle);
    return {cosine * v.x - sine * v.y, sine * v.x + cosine * v.y};
}

Vector2D Vector2D::Normalize(Vector2D v) {
    const float length = v.magnitude();
    return length > 0 ? Div(v, length) : v;
}

Vector2D Vector2D::Limit(Vector2D v, float maximum) {
    // There is no lower bound: a maximum of 5 turns (-100, 9) into (-100, 5).
    return {std::min(v.x, maximum), std::min(v.y, maximum)};
}

}  // namespace pookle::unloaded
