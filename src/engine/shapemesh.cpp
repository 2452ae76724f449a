/*
 * Builds a rounded rectangle out of nested rings of vertices and passes their triangles to the
 * draw list. The constructor fixes the corner radius, the size of a pixel and the number of steps
 * per corner; a fill is then a fan inside one ring, a stroke a band between rings. The rings of
 * one shape have the same number of vertices in the same order, which lets two of them be joined
 * index by index. Antialiasing adds rings of opacity 0, towards which the colour fades.
 */
#include "engine/shapemesh.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace pookle {
namespace {

// Reached at a radius of 400 pixels; larger corners keep 32 chords.
constexpr int mostCornerSteps = 32;

// Clockwise from the lower right, as the angle runs.
constexpr std::array<Vec2, 4> cornerSigns{{{1, 1}, {-1, 1}, {-1, -1}, {1, -1}}};

// Enough chords to stay within an eighth of a pixel of a quarter circle.
int stepsFor(float radiusInPixels) {
    // A radius of 25 pixels gives 8 steps. A radius of 0 gives none, and the corner is then a
    // single vertex.
    const float steps = std::ceil(1.6F * std::sqrt(radiusInPixels));
    return static_cast<int>(std::min<float>(steps, mostCornerSteps));
}

Vec2 direction(int step, int steps) {
    if (steps == 0) return {};
    const float angle =
        std::numbers::pi_v<float> / 2 * static_cast<float>(step) / static_cast<float>(steps);
    return {std::cos(angle), std::sin(angle)};
}

}  // namespace

ShapeMesh::ShapeMesh(DrawList& list, const Patch& blank, const Rect& box, float cornerRadius,
                     const Transform& toPixels, bool antialias)
    : list_(list),
      blank_(blank),
      box_(box),
      radius_(std::max(std::min({cornerRadius, box.width() / 2, box.height() / 2}), 0.0F)),
      toPixels_(toPixels),
      pixel_{1 / toPixels.scale().x, 1 / toPixels.scale().y},
      antialias_(antialias),
      cornerSteps_(stepsFor(radius_ / std::min(pixel_.x, pixel_.y))) {}

void ShapeMesh::fill(Color color, const std::optional<Gradient>& gradient) {
    // What is thinner than a pixel gets fainter instead.
    const float cover = std::min({box_.width() / pixel_.x, box_.height() / pixel_.y, 1.0F});
    const int inner = addRing(antialias_ ? Ring{0, -0.5F, cover} : Ring{0, 0, 1}, color, gradient);
    // The outline is convex, so a fan from its first vertex covers it.
    for (int i = 2; i < ringSize(); ++i) list_.addTriangle(inner, inner + i - 1, inner + i);
    if (antialias_) join(inner, addRing({0, 0.5F, 0}, color, gradient));
}

void ShapeMesh::stroke(float width, Color color) {
    // A line a quarter of a pixel wide is drawn one pixel wide with a cover of 0.25. One of 3
    // pixels has its antialiased rings at -2, -1, 1 and 2 pixels from the outline.
    const float half = std::max(width, pixel_.x) / 2;
    const auto band = [&](std::initializer_list<Ring> rings) {
        std::optional<int> inner;
        for (const Ring& ring : rings) {
            const int outer = addRing(ring, color, {});
            if (inner) join(*inner, outer);
            inner = outer;
        }
    };
    if (!antialias_) return band({{-half, 0, 1}, {half, 0, 1}});
    const float cover = width / (2 * half);
    band({{-half, -0.5F, 0}, {-half, 0.5F, cover}, {half, -0.5F, cover}, {half, 0.5F, 0}});
}

int ShapeMesh::addRing(const Ring& ring, Color color, const std::optional<Gradient>& gradient) {
    const Vec2 out = Vec2{ring.offset, ring.offset} + pixel_ * ring.feather;
    // Stopping at 0 lets the inner ring of a thin shape collapse to a line instead of turning
    // inside out.
    const Vec2 half{std::max(box_.width() / 2 + out.x, 0.0F),
                    std::max(box_.height() / 2 + out.y, 0.0F)};
    // Without steps the spoke is zero, so a radius above 0 would leave the vertex short of the
    // corner.
    const Vec2 radius =
        cornerSteps_ == 0 ? Vec2{}
                          : Vec2{std::max(radius_ + out.x, 0.0F), std::max(radius_ + out.y, 0.0F)};
    const int first = list_.use(blank_.texture, Blend::normal);
    for (int corner = 0; corner < 4; ++corner) {
        const Vec2 sign = cornerSigns[corner];
        const Vec2 pivot =
            box_.centre() + Vec2{sign.x * (half.x - radius.x), sign.y * (half.y - radius.y)};
        for (int step = 0; step <= cornerSteps_; ++step) {
            const Vec2 spoke = direction(corner * cornerSteps_ + step, cornerSteps_);
            const Vec2 point = pivot + Vec2{spoke.x * radius.x, spoke.y * radius.y};
            const Color here = gradient ? shade(color, *gradient, point) : color;
            list_.addVertex(
                {toPixels_(point), toRgba(here.faded(ring.opacity)), blank_.uv.centre()});
        }
    }
    return first;
}

void ShapeMesh::join(int inner, int outer) {
    // Begins with the last vertex paired with the first, which closes the ring.
    for (int last = ringSize() - 1, i = 0; i < ringSize(); last = i++) {
        list_.addTriangle(inner + last, outer + last, outer + i);
        list_.addTriangle(inner + last, outer + i, inner + i);
    }
}

Color ShapeMesh::shade(Color color, const Gradient& gradient, Vec2 point) const {
    // In a box from 10 to 50, a point at 20 has a share of 0.25.
    const float share = gradient.direction == Gradient::Direction::down
                            ? (point.y - box_.top) / box_.height()
                            : (point.x - box_.left) / box_.width();
    const Color& to = gradient.to;
    return {std::lerp(color.r, to.r, share), std::lerp(color.g, to.g, share),
            std::lerp(color.b, to.b, share), std::lerp(color.a, to.a, share)};
}

}  // namespace pookle
