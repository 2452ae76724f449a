// The game's particle looks, and the emitters that throw them. All are made once, at start-up.
#pragma once

#include <string>
#include <string_view>

#include "fx/particleset.h"

namespace pookle {

class Particles : public ParticleSet {
public:
    explicit Particles(Engine& engine);

    // Puts the creatures' flower spray, "grasspop1", into the group.
    void setPookleGroup(Group& group);
    void poop(std::string_view emitter, Vec2 position) { startAt(emitter, position); }

    // "" when the whole pool is busy, or when there is no such pool.
    [[nodiscard]] std::string getAvailable(std::string_view pool) { return firstIdle(pool); }
    // A burst that finds its pool busy is dropped.
    void spawnparticle(std::string_view pool, Vec2 position) { startAt(firstIdle(pool), position); }

    // Binds the emitter to the object until it is stopped or the object is removed.
    EmitterControls attach2(const Handle<Node>& object, std::string_view name, Vec2 offset,
                            float direction);
};

}  // namespace pookle
