/*
 * Works out the rectangle unions and affine maps with which display objects are placed and
 * measured.
 */
#include "engine/geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace pookle {

Rect Rect::united(const Rect& other) const {
    return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
            std::max(bottom, other.bottom)};
}

Transform Transform::placing(Vec2 position, float degrees, Vec2 scale) {
    if (degrees == 0) return {scale.x, 0, 0, scale.y, position.x, position.y};
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    const float cos = std::cos(radians);
    const float sin = std::sin(radians);
    return {cos * scale.x, sin * scale.x, -sin * scale.y, cos * scale.y, position.x, position.y};
}

Rect Transform::operator()(const Rect& rect) const {
    const Vec2 centre = (*this)(rect.centre());
    // Half the width of the upright box. A 4 by 2 rectangle turned by 90 degrees has |a| = 0 and
    // |c| = 1, so across is 1 and down is 2.
    const float across = (std::abs(a) * rect.width() + std::abs(c) * rect.height()) / 2;
    const float down = (std::abs(b) * rect.width() + std::abs(d) * rect.height()) / 2;
    return {centre.x - across, centre.y - down, centre.x + across, centre.y + down};
}

Vec2 Transform::scale() const {
    // These are lengths, so a mirrored axis with scale -2 answers 2.
    return {std::sqrt(a * a + b * b), std::sqrt(c * c + d * d)};
}

}  // namespace pookle
