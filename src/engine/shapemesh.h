// Turns a rounded rectangle, filled or stroked, into triangles.
#pragma once

#include <optional>

#include "engine/drawlist.h"

namespace pookle {

// The mesh is a set of rings that follow the outline at different distances. An edge is
// antialiased by a band one pixel wide in which the colour fades out.
class ShapeMesh {
public:
    ShapeMesh(DrawList& list, const Patch& blank, const Rect& box, float cornerRadius,
              const Transform& toPixels, bool antialias);

    void fill(Color color, const std::optional<Gradient>& gradient = {});
    void stroke(float width, Color color);

private:
    struct Ring {
        float offset;   // Outwards from the outline, in the shape's own units,
        float feather;  // and further by this many pixels.
        float opacity;
    };

    // Answers the index of its first vertex.
    int addRing(const Ring& ring, Color color, const std::optional<Gradient>& gradient);
    void join(int inner, int outer);
    [[nodiscard]] Color shade(Color color, const Gradient& gradient, Vec2 point) const;
    [[nodiscard]] int ringSize() const { return 4 * (cornerSteps_ + 1); }

    DrawList& list_;
    const Patch& blank_;
    Rect box_;
    float radius_;
    Transform toPixels_;
    Vec2 pixel_;  // One pixel in the shape's own units.
    bool antialias_;
    int cornerSteps_;
};

}  // namespace pookle
