// What a kind of particle looks like and how it moves. Lengths are in points, changes per second.
#pragma once

#include <limits>
#include <string>
#include <vector>

#include "engine/random.h"
#include "engine/visuals.h"

namespace pookle {

// Each particle draws its own start value, from `start` to `start + spread`.
struct ParticleType {
    struct Speed {
        float start = 0;
        float spread = 0;
        float change = 0;  // A share of the speed itself: below 0 it is the drag of the air.
    };

    struct Turning {
        float start = 0;
        float spread = 0;
        float spin = 0;           // In turns a minute, clockwise.
        bool alongPath = false;   // The picture's top faces where the particle is going.
        bool withEmitter = true;  // The emitter's direction is added to the start.
    };

    // A value that rises up to a limit and, after a while, falls again.
    struct Envelope {
        float start = 1;
        float spread = 0;
        float rise = 0;
        float limit = std::numeric_limits<float>::max();
        float fall = 0;  // Below 0.
        Duration fallsAfter = Duration::max();
    };

    struct Birthplace {
        enum class Form { point, line, ring };  // The line lies across the emitter's direction.

        Form form = Form::point;
        float radius = 0;
    };

    std::vector<std::string> images;  // Each particle takes one at random.
    Size size;
    Duration life{};
    Speed speed;
    float directionSpread = 0;  // The width of the fan, in degrees.
    float weight = 0;           // A share of gravity.
    Turning turning;
    Envelope alpha;
    Envelope scale;
    Color color = white;
    Color colorChange{0, 0, 0, 0};
    Blend blend = Blend::normal;
    // Added light is lost on a pale ground. A plain copy of this opacity lies under the glow.
    float body = 0;
    Birthplace birthplace;
    bool keptOutside = false;  // Otherwise it ends when it leaves the screen.
};

// Where an emitter stands and points. The direction is in degrees, clockwise from straight up.
struct Nozzle {
    Vec2 position;
    float direction = 0;
    float scale = 1;  // Of its particles.
};

// One particle. Its look is a function of its age, and so the same at every frame rate.
class Particle {
public:
    Particle(const ParticleType& type, PictureId picture, const Nozzle& nozzle, Duration born,
             Random& random);

    [[nodiscard]] bool spent(Duration now) const { return now - born_ >= type_->life; }
    [[nodiscard]] const ParticleType& type() const { return *type_; }
    [[nodiscard]] Swarm::Speck at(Duration now) const;

private:
    const ParticleType* type_;
    PictureId picture_;
    Duration born_;
    Size size_;
    Vec2 origin_;
    Vec2 velocity_;
    float rotation_;
    float alpha_;
    float scale_;
};

}  // namespace pookle
