/*
 * Sets up a stock of particle effects and starts them on request. The constructor registers
 * particle types by name, then an emitter and pools that refer to those names. Afterwards
 * `spawnparticle` starts an idle emitter of a pool, and `poop` starts a single named one. `attach`
 * and `attachDrop` instead place an emitter in a display group and return a pair of actions that
 * share one slot holding the emitter's pointer. The emitters are not owned here, and a lookup may
 * come back null, which the callers check.
 */
#include "unloaded/particles2.h"

#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "audio/keysound.h"

namespace pookle::unloaded {
namespace {

using enum ParticleType::Birthplace::Form;

// For the letters "a" to "f".
constexpr std::array flashColors{
    Color{0, 0, 1},
    Color{1, 1, 0},
    Color{229 / 255.0F, 108 / 255.0F, 0},
    Color{1, 0, 0},
    Color{148 / 255.0F, 0, 189 / 255.0F},
    Color{0, 1, 0},
};

void addWeatherTypes(ParticleService& service) {
    // Flakes are born invisible, with an alpha of 0, and brighten. From 2000 ms on, half of their
    // life, the alpha falls again, so they neither pop in nor vanish abruptly.
    service.addType("Snow", {.images = {"effects/snow.png"},
                             .size = {64, 64},
                             .life = 4000ms,
                             .speed = {.start = 75, .spread = 100},
                             .directionSpread = 45,
                             .weight = 0.02F,
                             .turning = {.spin = 30, .withEmitter = false},
                             .alpha = {.start = 0, .rise = 2, .fall = -1, .fallsAfter = 2000ms},
                             .scale = {.start = 0.25F, .spread = 1, .rise = 0.25F},
                             .blend = Blend::add,
                             .birthplace = {line, 240}});
    service.addType("Smoke",
                    {.images = {"effects/smoke.png"},
                     .size = {256, 256},
                     .life = 4000ms,
                     .weight = 0.02F,
                     .turning = {.spread = 360, .spin = 10},
                     .alpha = {.start = 0, .rise = 0.2F, .fall = -0.5F, .fallsAfter = 1000ms},
                     .scale = {.start = 1, .spread = 1.5F},
                     .birthplace = {line, 100},
                     .keptOutside = true});
}

void addFireTypes(ParticleService& service) {
    // Blue fades fastest and red slowest, so a flame reddens as it ages.
    service.addType(
        "Fireball",
        {.images = {"effects/fireball_medium.png", "effects/fireball3.png",
                    "effects/flame_sparks.png"},
         .size = {90, 90},
         .life = 2000ms,
         .speed = {.start = 450, .spread = 100, .change = -1},
         .directionSpread = 15,
         .weight = -0.3F,
         .turning = {.spread = 360, .spin = -30},
         .alpha =
             {.start = 0.2F, .spread = 0.25F, .rise = 2.5F, .fall = -2.25F, .fallsAfter = 500ms},
         .scale = {.start = 0.2F, .spread = 0.3F, .rise = 1.5F, .limit = 2.5F},
         .colorChange = {-0.19F, -0.29F, -0.39F},
         .blend = Blend::add,
         .keptOutside = true});
    service.addType("Sparks", {.images = {"effects/flame_sparks.png"},
                               .size = {16, 16},
                               .life = 2000ms,
                               .speed = {.start = 250, .spread = 150},
                               .weight = -0.6F,
                               .turning = {.withEmitter = false},
                               .alpha = {.start = 0, .rise = 4, .fall = -5, .fallsAfter = 500ms},
                               .scale = {.start = 0.5F, .spread = 0.25F, .rise = 1, .limit = 1},
                               .blend = Blend::add,
                               .birthplace = {line, 40}});
    // The alpha starts at 1 and falls from the first moment, so this smoke is densest at birth,
    // whereas "Smoke" begins at 0 and thickens first.
    service.addType(
        "SmokeY",
        {.images = {"effects/smoke.png"},
         .size = {16, 16},
         .life = 1000ms,
         .speed = {.start = 50, .spread = 25, .change = -0.5F},
         .weight = 0.03F,
         .turning = {.spread = 360, .spin = 30, .withEmitter = false},
         .alpha = {.start = 1, .rise = 0.5F, .fall = -0.5F, .fallsAfter = 0ms},
         .scale =
             {.start = 0.1F, .spread = 0.75F, .rise = 0.64F, .fall = -0.1F, .fallsAfter = 1000ms},
         .colorChange = Color::grey(-1),
         .blend = Blend::screen,
         .birthplace = {line, 3}});
}

// Each type starts from the common burst and then changes what sets it apart. Assigning a whole
// group, as with the scale of `ball`, drops all that `burstType` put there; assigning one member,
// as with `icecube.scale.spread`, keeps the rest.
void addDebrisTypes(ParticleService& service) {
    service.addType("berry", burstType({"effects/berry.png"}, 8, 0.5F, 1000ms));

    ParticleType ball = burstType({"effects/ball.png"}, 15, 1, 1000ms);
    ball.scale = {.start = 0.1F, .spread = 0.2F, .rise = 1.5F};
    service.addType("ball", ball);

    ParticleType flake = burstType({"effects/flake.png"}, 8, 0.7F);
    // Only the start speed is replaced; the other speed values stay as the burst has them.
    flake.speed.start = 10;
    flake.turning = {.start = 1, .spread = 1, .spin = 20};
    flake.birthplace = {line, 20};
    service.addType("flake", flake);

    ParticleType icecube = burstType({"effects/icecube.png"}, 15, 1, 1000ms);
    icecube.scale.spread = 0.2F;
    service.addType("icecube", icecube);

    ParticleType bricks = burstType({"effects/bricks2.png"}, 30, 1, 1000ms);
    // The whole speed is replaced, so the spread goes back to its default.
    bricks.speed = {.start = 100, .change = -1};
    service.addType("bricks", bricks);
}

}  // namespace

// Keeps references to the engine's particle random source and to the sound player, so both must
// outlive this object. The types are added before the emitter and the pools that name them; keep
// that order when adding more.
Particles2::Particles2(Engine& engine, KeySound& keysound)
    : ParticleSet(engine), random_(engine.particleRandom), keysound_(keysound) {
    addWeatherTypes(service());
    addFireTypes(service());
    addDebrisTypes(service());
    addGlowingTypes();
    // Snow and smoke come from one emitter at the top edge, centred across the content, so both
    // start and stop together. Each emission is given 99999 ms, about 100 seconds, and `loops`
    // lets it begin again.
    service().addEmitter("snowing", {.nozzle = {{contentCentre.x, 0}, 180},
                                     .emissions = {{"Snow", 15, 99999ms}, {"Smoke", 2, 99999ms}},
                                     .loops = true});

    std::vector<Pool> pools{
        {"powerup", {{"sparks", 75, 200ms}, {"sparksred", 75, 200ms}}},
        {"berry", {{"berry", 100, 300ms}}},
        {"ball", {{"ball", 50, 200ms}}},
        {"flake", {{"flake", 50, 200ms}}, 30},
        {"angeldust", {{"angeldust", 50, 200ms}}},
        {"icecube", {{"icecube", 50, 200ms}}},
        {"bricks", {{"bricks", 50, 200ms}}},
    };
    // One name yields three: "popa" loads effects/popa.png, registers the type "balloon_popa" and
    // makes a pool that is asked for as "popa".
    for (const std::string pop : {"popa", "popb", "popc", "popd", "pope", "popf"}) {
        const std::string type = "balloon_" + pop;
        service().addType(type, burstType({"effects/" + pop + ".png"}, 20, 0.5F, 1000ms));
        pools.push_back({pop, {{type, 45, 150ms}}});
    }
    // Comes last because the loop above still adds pools to the list.
    addPools(pools);
}

void Particles2::spawnparticle(std::string_view pool, Vec2 position, std::optional<char> colour) {
    ParticleType* flash = service().type("Flash");
    // An empty `colour` compares as less than any letter, so it fails the first test and `*colour`
    // is not reached. The bounds keep the index within the six colours: 'c' gives 2, the orange
    // one. The tint is set on the type and not on one burst, so it stays until another letter
    // replaces it.
    if (flash != nullptr && colour >= 'a' && colour <= 'f') {
        flash->color = flashColors.at(*colour - 'a');
    }
    // `startAt` must stand first: with the name test in front, `&&` would skip the start for each
    // pool but "ball". Its result keeps the sound silent when no burst began.
    if (startAt(firstIdle(pool), position) && pool == "ball") keysound_.play(Cue::rose);
}

// The balloon's sound does not depend on the emitter: it is played before the lookup.
void Particles2::poop(std::string_view name, Vec2 position) {
    if (name == "balloon") keysound_.play(Cue::pop);
    if (Emitter* emitter = service().emitter(name); emitter != nullptr && name == "Explosion") {
        // Gives each explosion its own size, from 0.35 to about 0.85; a draw of 0.5 makes 0.6. The
        // scale is assigned and not multiplied, so repeated explosions do not grow, and it is set
        // before the start below so that it counts for this one.
        emitter->nozzle.scale = 0.35F + 0.5F * random_.unit();
    }
    startAt(name, position);
}

EmitterControls Particles2::attach(Group& group, std::string_view name, Vec2 position,
                                   float direction) {
    // Both actions hold the same slot, so what one does to it the other sees. The shared pointer
    // keeps the slot alive, not the emitter. With an unknown name the slot is null from the start
    // and both actions do nothing.
    const auto held = std::make_shared<Emitter*>(place(group, name, position, direction));
    return {[held] {
                if (*held != nullptr) (*held)->start();
            },
            [held] {
                // Empties the slot before stopping, so a second call finds null and does nothing.
                if (Emitter* emitter = std::exchange(*held, nullptr)) emitter->stop();
            }};
}

// The group is dereferenced at once and must not be empty. The emitter is placed 100 to the right
// of the given position: {50, 40} becomes {150, 40}. The start action uses this object, which must
// therefore outlive the returned controls.
Particles2::DropControls Particles2::attachDrop(const Handle<Group>& group, Vec2 position) {
    const auto held =
        std::make_shared<Emitter*>(place(*group, "SparkType", position + Vec2{100, 0}, 280));
    if (*held != nullptr) (*held)->swarm()->toBack();
    return {[this, held, group] {
                // The group may be gone by the time this runs, so the handle is tested again along
                // with the slot.
                if (*held != nullptr && group) (*held)->nozzle.position = group->position();
                // Looked up anew on each start and independent of the slot, so it still runs after
                // `particle_clean`.
                if (Emitter* word = service().emitter("DropWord")) word->start();
            },
            [held] { *held = nullptr; }};
}

void Particles2::setCouldronGroup(const Group& group) {
    // Picks the child by its place at the end of the list, so whatever was added last is moved. An
    // empty group is left alone, as `back` needs at least one child.
    if (!group.children().empty()) group.children().back()->moveTo({28, 180});
}

// Moves a named emitter into the group and aims it, without starting it. Null means that the name
// is unknown and the group unchanged; `attach` and `attachDrop` store that null, and their actions
// test for it.
Emitter* Particles2::place(Group& group, std::string_view name, Vec2 position, float direction) {
    Emitter* emitter = service().emitter(name);
    if (emitter == nullptr) return nullptr;
    emitter->putInto(group);
    emitter->nozzle.position = position;
    emitter->nozzle.direction = direction;
    return emitter;
}

}  // namespace pookle::unloaded
