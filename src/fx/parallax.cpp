#include "fx/parallax.h"

namespace pookle {

ParallaxStrip Parallax::createParallax(const Handle<Group>& group, std::string_view image,
                                       Size size, Vec2 at, float speed) {
    for (const float x : {size.width, 0.0F}) group->addImage(image, size, {x, 0})->anchor = {0, 0};
    group->moveTo(at);
    // Measured from the screen's edge, not the strip's: a copy must not wrap while it is in view.
    return {group, speed, size.width, -size.width - at.x};
}

void Parallax::doparallax(const ParallaxStrip& strip) {
    constexpr float overlap = 1;
    Node& trailing = *strip.group->child(0);
    Node& leading = *strip.group->child(1);
    leading.x -= strip.speed;
    trailing.x = leading.x + strip.haba - overlap;
    if (leading.x <= strip.out) leading.toBack();
}

}  // namespace pookle
