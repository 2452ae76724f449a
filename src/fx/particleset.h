// What any set of particle looks is built from: pools of emitters, and the look of a plain burst.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/particles.h"

namespace pookle {

// The switches of an emitter that is bound to a display object.
struct EmitterControls {
    Action particle_start = [] {};
    Action particle_stop = [] {};
};

// Thrown hard in all directions, facing where it goes, and fading after a second.
[[nodiscard]] ParticleType burstType(std::vector<std::string> images, float size, float weight,
                                     Duration life = 2000ms);

// A name that the set does not know does nothing, in every member.
class ParticleSet {
public:
    [[nodiscard]] ParticleService& service() { return service_; }

    // The screens announce these moments; no set has anything to show at them.
    void letitsnow() {}
    void pausemainscreen() {}
    void resumemainscreen() {}

protected:
    static constexpr int poolSize = 3;

    // Emitters of one make, named after the pool with their number appended.
    struct Pool {
        std::string name;
        std::vector<Emission> emissions;
        float direction = 0;
    };

    explicit ParticleSet(Engine& engine) : service_(engine) {}

    // "sparks", "sparksred" and "angeldust".
    void addGlowingTypes();
    void addPools(const std::vector<Pool>& pools);

    // The name of the pool's lowest-numbered emitter that is not emitting, or "".
    [[nodiscard]] std::string firstIdle(std::string_view pool, int among = poolSize);
    // Answers whether there is such an emitter.
    bool startAt(std::string_view name, Vec2 position);
    // Makes the emitter keep to the object.
    EmitterControls bind(const Handle<Node>& object, std::string_view name, Vec2 offset,
                         float direction);

private:
    ParticleService service_;
};

}  // namespace pookle
