/*
 * Throws particles from named emitters and turns the living ones into specks. Once a frame the
 * service calls update() on its emitters, which moves the nozzle to a followed object, throws what
 * has fallen due and then rebuilds the swarm's specks. Particles and streams point at the types in
 * the service's map, whose entries stay put while others are added.
 */
#include "engine/particles.h"

#include <algorithm>
#include <utility>

namespace pookle {
namespace {

// The margin is the longer side, enough for a speck turned at any angle about its position.
bool onScreen(Vec2 position, Size size) {
    const float reach = std::max(size.width, size.height);
    return Rect{-reach, -reach, contentSize.width + reach, contentSize.height + reach}.contains(
        position);
}

template <class Map>
typename Map::mapped_type* named(Map& map, std::string_view name) {
    const auto entry = map.find(name);
    return entry != map.end() ? &entry->second : nullptr;
}

}  // namespace

Emitter::Emitter(Engine& engine, Nozzle place, bool loops)
    : nozzle(place), engine_(engine), loops_(loops), swarm_(engine.stage.root().addSwarm()) {}

void Emitter::attach(const ParticleType& type, const Emission& emission) {
    Stream& stream = streams_.emplace_back(Stream{.type = &type, .emission = emission});
    for (const auto& image : type.images)
        stream.pictures.push_back(engine_.graphics.picture(image));
}

void Emitter::start() {
    replaceLostSwarm();
    if (swarm_->parent().get() == &engine_.stage.root()) swarm_->toFront();
    emitting_ = true;
    started_ = engine_.now();
    for (Stream& stream : streams_) stream.thrown = 0;
}

void Emitter::putInto(Group& group) {
    replaceLostSwarm();
    group.insert(swarm_);
}

void Emitter::update() {
    if (!emitting_ && particles_.empty()) return;
    if (!swarm_) return replaceLostSwarm();
    keepUp();
    if (emitting_) {
        bool more = false;
        // The `|=` calls throwDue for each stream; with `||` the first one with more to come would
        // keep the rest from throwing.
        for (Stream& stream : streams_) more |= throwDue(stream);
        emitting_ = more;
    }
    show();
}

// A group that is removed takes the swarm in it along, and with it the emission under way.
void Emitter::replaceLostSwarm() {
    if (swarm_) return;
    stop();
    particles_.clear();
    swarm_ = engine_.stage.root().addSwarm();
}

void Emitter::keepUp() {
    if (!lead_) return;
    if (lead_->leader) {
        nozzle.position = lead_->leader->contentPosition() + lead_->offset;
    } else {
        stop();
        unfollow();
    }
}

bool Emitter::throwDue(Stream& stream) {
    const Emission& emission = stream.emission;
    Random& random = engine_.particleRandom;
    const Duration begin = started_ + emission.delay;
    const Duration end = loops_ ? Duration::max() : begin + emission.time;
    for (;; ++stream.thrown) {
        // Births are counted from the start, not from the last frame, so rounding does not pile up
        // and a slow frame throws all it missed. With a rate of 4, a delay of 1 s and a time of 1
        // s, they fall at 1, 1.25, 1.5 and 1.75 s; the next, at 2 s, meets the end.
        const Duration born = begin + Duration(1s) * stream.thrown / emission.rate;
        if (born >= end || born > engine_.now()) return engine_.now() < end;
        particles_.emplace_back(*stream.type, random.pick(stream.pictures), nozzle, born, random);
    }
}

void Emitter::show() {
    const Duration now = engine_.now();
    const Transform toContent = swarm_->toContent();
    auto& specks = swarm_->specks;
    specks.clear();
    glows_.clear();
    // The test also gathers the specks, so one pass drops the dead and shows the rest. Unless its
    // type is kept outside, a particle off screen is gone for good, even if its path would bring
    // it back.
    std::erase_if(particles_, [&](const Particle& particle) {
        if (particle.spent(now)) return true;
        const ParticleType& type = particle.type();
        const Swarm::Speck speck = particle.at(now);
        if (!type.keptOutside && !onScreen(toContent(speck.position), speck.size)) return true;
        specks.push_back(speck);
        if (type.body > 0) {
            specks.back().color.a *= type.body;
            specks.back().blend = Blend::normal;
            glows_.push_back(speck);
        }
        return false;
    });
    specks.insert(specks.end(), glows_.begin(), glows_.end());
}

ParticleService::ParticleService(Engine& engine)
    : engine_(engine), updating_(engine.onFrame([this](Duration) {
          for (auto& [name, emitter] : emitters_) emitter.update();
      })) {}

void ParticleService::addType(std::string name, ParticleType type) {
    types_.emplace(std::move(name), std::move(type));
}

// A name already in use keeps its emitter, nozzle and looping, and gets the new emissions on top.
// A type that was not added makes at() throw.
void ParticleService::addEmitter(std::string name, const EmitterPlan& plan) {
    Emitter& emitter =
        emitters_.try_emplace(std::move(name), engine_, plan.nozzle, plan.loops).first->second;
    for (const Emission& emission : plan.emissions)
        emitter.attach(types_.at(emission.type), emission);
}

ParticleType* ParticleService::type(std::string_view name) {
    return named(types_, name);
}

Emitter* ParticleService::emitter(std::string_view name) {
    return named(emitters_, name);
}

}  // namespace pookle
