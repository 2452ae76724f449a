/*
 * Fills the particle service in the constructor, types before the emitters whose emissions name
 * them; the other methods only look emitters up by name. The pools are gathered in one list and
 * handed to addPools at the end, which numbers their emitters. "grasspop1" and "bee" are
 * registered singly, so callers use their full names instead of asking for an idle one.
 */
#include "fx/particles.h"

#include <array>

namespace pookle {
namespace {

using enum ParticleType::Birthplace::Form;

ParticleType flower() {
    return {.images = {"effects/daisy.png", "effects/daisy2.png", "effects/daisy3.png",
                       "effects/leaf.png", "effects/leaf.png"},
            .size = {15, 15},
            .life = 800ms,
            .speed = {.start = 400, .spread = 200, .change = -1},
            .directionSpread = 15,
            .weight = 1,
            .turning = {.spread = 360, .spin = -30},
            .scale = {.start = 0.2F, .spread = 0.3F, .rise = 1.5F, .limit = 1},
            .birthplace = {line, 40},
            .keptOutside = true};
}

ParticleType beeflower() {
    return {.images = {"effects/daisy.png", "effects/colored_stars.png", "effects/daisy2.png",
                       "effects/daisy3.png"},
            .size = {25, 25},
            .life = 750ms,
            .speed = {.change = -1},
            .directionSpread = 360,
            .weight = 0.1F,
            .turning = {.spread = 360, .spin = -30},
            .scale = {.start = 0, .spread = -1, .rise = 1.5F, .limit = 1},
            .birthplace = {ring, 50},
            .keptOutside = true};
}

// Each is a type and a pool of the same name.
struct Petal {
    const char* name;
    const char* image;
    int rate;
};

// One row is all a new petal needs, since the constructor's loop makes both the type and the pool
// from it. Red has twice the rate of the others.
constexpr std::array petals{
    Petal{"petal_red", "effects/petal1.png", 100},
    Petal{"petal_white", "effects/petal2.png", 50},
    Petal{"petal_purple", "effects/petal3.png", 50},
    Petal{"petal_yellow", "effects/petal4.png", 50},
    Petal{"petal_pink", "effects/petal5.png", 50},
};

}  // namespace

Particles::Particles(Engine& engine) : ParticleSet(engine) {
    service().addType("flower", flower());
    service().addType("beeflower", beeflower());
    service().addEmitter("grasspop1", {.emissions = {{"flower", 100, 100ms}}});
    service().addEmitter("bee", {.emissions = {{"beeflower", 50, 500ms}}, .loops = true});

    addGlowingTypes();
    service().addType("berry", burstType({"effects/berry.png"}, 8, 0.5F));
    // Two pools here, five petals and the angel dust make eight, so addPools registers 24 emitters
    // at three to a pool.
    std::vector<Pool> pools{
        {"powerup", {{"sparks", 75, 200ms}, {"sparksred", 75, 200ms}}},
        {"berry", {{"berry", 100, 300ms}}},
    };
    for (const auto& [name, image, rate] : petals) {
        ParticleType type =
            burstType({"effects/leaf.png", image, "movingimg/waterdrops.png"}, 12, 1.1F);
        // burstType leaves the scale alone; this sets it for the petals, whose bursts mix a leaf,
        // the petal and a water drop.
        type.scale = {.start = 0.8F, .spread = 0.2F};
        service().addType(name, type);
        pools.push_back({name, {{name, rate, 200ms}}});
    }
    pools.push_back({"angeldust", {{"angeldust", 50, 200ms}}});
    addPools(pools);
}

void Particles::setPookleGroup(Group& group) {
    // The result is used without a null check because the constructor has registered this emitter.
    service().emitter("grasspop1")->putInto(group);
}

EmitterControls Particles::attach2(const Handle<Node>& object, std::string_view name, Vec2 offset,
                                   float direction) {
    // For an unknown name bind hands back controls that do nothing, and they are returned as they
    // are.
    EmitterControls controls = bind(object, name, offset, direction);
    if (Emitter* emitter = service().emitter(name)) {
        // Replaces the plain stop from bind with one that also lets go of the object. The start
        // switch is unchanged and does not follow again, so a later start no longer tracks the
        // object.
        controls.particle_stop = [emitter] {
            emitter->stop();
            emitter->unfollow();
        };
    }
    return controls;
}

}  // namespace pookle
