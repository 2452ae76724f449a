// A strip that scrolls to the left without end: two copies of one picture that leapfrog.
#pragma once

#include <string_view>

#include "engine/group.h"

namespace pookle {

struct ParallaxStrip {
    Handle<Group> group;
    float speed = 0;  // Points a step.
    float haba = 0;   // The width of one copy.
    float out = 0;    // Where a copy has left the screen.
};

class Parallax {
public:
    // `at` is the strip's top-left corner.
    [[nodiscard]] static ParallaxStrip createParallax(const Handle<Group>& group,
                                                      std::string_view image, Size size, Vec2 at,
                                                      float speed);
    static void doparallax(const ParallaxStrip& strip);
};

}  // namespace pookle
