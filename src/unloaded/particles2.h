// The older particle set: snowfall, fire and smoke, and bursts of balls, ice, bricks and balloons.
#pragma once

#include <optional>
#include <string_view>

#include "fx/particleset.h"

namespace pookle {
class KeySound;
}

namespace pookle::unloaded {

class Particles2 : public ParticleSet {
public:
    struct DropControls {
        Action particle_start = [] {};
        Action particle_clean = [] {};
    };

    Particles2(Engine& engine, KeySound& keysound);

    // A colour letter tints the type "Flash", even when the pool is busy and the burst is dropped.
    void spawnparticle(std::string_view pool, Vec2 position, std::optional<char> colour = {});
    // For pools of up to five emitters.
    void spawnemit(std::string_view pool, Vec2 position) { startAt(firstIdle(pool, 5), position); }
    void poop(std::string_view name, Vec2 position);

    // The emitter keeps to the object even while it is stopped.
    EmitterControls attach2(const Handle<Node>& object, std::string_view name, Vec2 offset,
                            float direction) {
        return bind(object, name, offset, direction);
    }
    // Puts the emitter into the group. Once stopped, these controls no longer reach it.
    EmitterControls attach(Group& group, std::string_view name, Vec2 position, float direction);
    // Puts "SparkType" behind the group's children; starting it sets "DropWord" off.
    DropControls attachDrop(const Handle<Group>& group, Vec2 position);

    static void setCouldronGroup(const Group& group);
    void stopsnow() {}

private:
    Emitter* place(Group& group, std::string_view name, Vec2 position, float direction);

    Random& random_;
    KeySound& keysound_;
};

}  // namespace pookle::unloaded
