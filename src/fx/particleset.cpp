/*
 * Builds particle types from one shared burst recipe and manages emitters by name. addPools
 * registers numbered emitters, firstIdle picks one of them that is free, and startAt moves it and
 * sets it off. bind instead ties a named emitter to a display object and returns its switches. The
 * numbering in addPools and firstIdle must stay the same, or idle emitters are not found.
 */
#include "fx/particleset.h"

#include <fmt/core.h>

#include <utility>

namespace pookle {

ParticleType burstType(std::vector<std::string> images, float size, float weight, Duration life) {
    return {.images = std::move(images),
            .size = {size, size},
            .life = life,
            .speed = {.start = 350, .change = -2},
            .directionSpread = 360,
            .weight = weight,
            .turning = {.alongPath = true},
            .alpha = {.start = 1.5F, .fall = -1, .fallsAfter = 1000ms}};
}

void ParticleSet::addGlowingTypes() {
    ParticleType sparks = burstType({"effects/colored_stars.png"}, 40, 0);
    // The sparks begin to fade 400 ms sooner than a plain burst.
    sparks.alpha.fallsAfter = 600ms;
    sparks.blend = Blend::add;
    sparks.body = 0.35F;
    sparks.color = {0.45F, 0.65F, 0.11F};
    sparks.colorChange = Color::grey(-0.29F);
    service_.addType("sparks", sparks);
    // The same object is recoloured and registered again, so the two spark types differ in this
    // colour alone.
    sparks.color = {0.8F, 0, 0};
    service_.addType("sparksred", sparks);

    ParticleType dust = burstType({"effects/berry.png"}, 8, 0.2F);
    // This replaces the whole setting, so the alongPath that burstType switched on returns to its
    // default.
    dust.turning = {.spread = 360, .spin = 100};
    dust.blend = Blend::add;
    dust.body = 1;
    dust.color = {1, 1, 0.11F};
    dust.colorChange = {-0.19F, -0.9F, -0.9F};
    service_.addType("angeldust", dust);
}

void ParticleSet::addPools(const std::vector<Pool>& pools) {
    // The names count from 1: "berry" gives "berry1", "berry2" and "berry3".
    for (int number = 1; number <= poolSize; ++number) {
        for (const Pool& pool : pools) {
            service_.addEmitter(fmt::format("{}{}", pool.name, number),
                                {{contentCentre, pool.direction}, pool.emissions});
        }
    }
}

std::string ParticleSet::firstIdle(std::string_view pool, int among) {
    for (int number = 1; number <= among; ++number) {
        std::string name = fmt::format("{}{}", pool, number);
        const Emitter* emitter = service_.emitter(name);
        // A number with no emitter is skipped like a busy one, so an unknown pool runs through the
        // loop and ends in "".
        if (emitter != nullptr && !emitter->emitting()) return name;
    }
    return "";
}

bool ParticleSet::startAt(std::string_view name, Vec2 position) {
    Emitter* emitter = service_.emitter(name);
    if (emitter == nullptr) return false;
    // The nozzle moves before the start, so that the burst begins at the new place.
    emitter->nozzle.position = position;
    emitter->start();
    return true;
}

EmitterControls ParticleSet::bind(const Handle<Node>& object, std::string_view name, Vec2 offset,
                                  float direction) {
    Emitter* emitter = service_.emitter(name);
    if (emitter == nullptr) return {};
    emitter->follow(object, offset);
    emitter->nozzle.direction = direction;
    // Nothing is emitted until the caller uses the start switch. Both switches hold a bare
    // pointer, so the emitter must outlive them.
    return {[emitter] { emitter->start(); }, [emitter] { emitter->stop(); }};
}

}  // namespace pookle
