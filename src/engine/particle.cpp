/*
 * Works out a particle's whole look from its age. The constructor draws the start values once;
 * at() then puts them and the type's rates into closed formulas and stores nothing, so moments may
 * be skipped or asked for in any order. The type is held by pointer: it must outlive its
 * particles, and a change to its rates shows at once in those in flight.
 */
#include "engine/particle.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace pookle {
namespace {

// Chosen by eye: a burst spreads over a few cells and hangs there long enough to be seen.
constexpr float pointsASecondPerSpeed = 0.7F;
constexpr float gravity = 560;
constexpr float degreesASecondPerSpin = 6;
constexpr float degreesPerRadian = 180 / std::numbers::pi_v<float>;
// Whatever its type says, a particle fades over its last moments rather than blink out.
constexpr Duration farewell = 150ms;

float seconds(Duration time) {
    return static_cast<float>(inSeconds(time));
}

// Zero is straight up and y grows downwards, so 90 degrees gives (1, 0), to the right.
Vec2 heading(float degrees) {
    return {std::sin(degrees / degreesPerRadian), -std::cos(degrees / degreesPerRadian)};
}

float drawn(const auto& range, Random& random) {
    return range.start + range.spread * random.unit();
}

Vec2 birthOffset(ParticleType::Birthplace place, float direction, Random& random) {
    using enum ParticleType::Birthplace::Form;
    switch (place.form) {
        case point: break;
        case line: return heading(direction + 90) * (place.radius * (2 * random.unit() - 1));
        case ring: return heading(360 * random.unit()) * place.radius;
    }
    return {};
}

Vec2 launch(const ParticleType& type, float direction, Random& random) {
    const Vec2 way = heading(direction + type.directionSpread * (random.unit() - 0.5F));
    return way * (drawn(type.speed, random) * pointsASecondPerSpeed);
}

// From 0, rising by 2 a second to a limit of 1 and falling by 0.5 a second after the first second,
// the value is 1 at one second and 0.5 at two.
float valueOf(const ParticleType::Envelope& envelope, float start, float limit, Duration age) {
    const Duration rising = std::min(age, envelope.fallsAfter);
    const float peak = std::min(start + envelope.rise * seconds(rising), limit);
    return std::max(peak + envelope.fall * seconds(age - rising), 0.0F);
}

Color colorOf(const ParticleType& type, float time, float alpha) {
    const auto channel = [&](float Color::*which) {
        return std::clamp(type.color.*which + type.colorChange.*which * time, 0.0F, 1.0F);
    };
    return {channel(&Color::r), channel(&Color::g), channel(&Color::b), alpha};
}

}  // namespace

// The members are set in the order they are declared, and that is the order of the random draws;
// another order would change what a seed gives.
Particle::Particle(const ParticleType& type, PictureId picture, const Nozzle& nozzle, Duration born,
                   Random& random)
    : type_(&type),
      picture_(picture),
      born_(born),
      size_(type.size * nozzle.scale),
      origin_(nozzle.position + birthOffset(type.birthplace, nozzle.direction, random)),
      velocity_(launch(type, nozzle.direction, random)),
      rotation_(drawn(type.turning, random) + (type.turning.withEmitter ? nozzle.direction : 0)),
      alpha_(drawn(type.alpha, random)),
      scale_(std::max(drawn(type.scale, random), 0.0F)) {}

Swarm::Speck Particle::at(Duration now) const {
    const ParticleType& type = *type_;
    const Duration age = now - born_;
    const float time = seconds(age);

    // Drag acts on the throw and on the fall alike, so light things float down at a steady pace.
    const float drag = type.speed.change;
    // The throw changes as e^(drag * time); `coasted` is its integral and `fallen` the integral of
    // that. Without drag both would divide by zero, so the plain formulas step in. With a drag of
    // -2, one second carries a particle as far as 0.43 seconds would without drag.
    const float coasted = drag != 0 ? std::expm1(drag * time) / drag : time;
    const float fallen = drag != 0 ? (coasted - time) / drag : time * time / 2;
    const Vec2 pull{0, gravity * type.weight};
    const Vec2 velocity = velocity_ * (1 + drag * coasted) + pull * coasted;

    // With 75 ms left the farewell factor is one half. Past the end of life it is negative, so
    // spent() has to be asked first.
    const float alpha = valueOf(type.alpha, alpha_, std::min(type.alpha.limit, 1.0F), age) *
                        std::min(seconds(type.life - age) / seconds(farewell), 1.0F);
    return {.picture = picture_,
            .position = origin_ + velocity_ * coasted + pull * fallen,
            .size = size_ * valueOf(type.scale, scale_, type.scale.limit, age),
            .rotation = type.turning.alongPath
                            ? std::atan2(velocity.x, -velocity.y) * degreesPerRadian
                            : rotation_ + type.turning.spin * degreesASecondPerSpin * time,
            .color = colorOf(type, time, alpha),
            .blend = type.blend};
}

}  // namespace pookle
