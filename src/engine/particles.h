// The particle service: named types, and named emitters that throw them, advanced once a frame.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.h"
#include "engine/particle.h"

namespace pookle {

// How much of one type an emitter throws each time it is started.
struct Emission {
    std::string type;
    int rate = 0;  // Particles a second.
    Duration time{};
    Duration delay{};
};

// Its particles show in one swarm, which is on the stage for as long as the emitter exists.
class Emitter {
public:
    Emitter(Engine& engine, Nozzle place, bool loops);
    Emitter(const Emitter&) = delete;
    Emitter& operator=(const Emitter&) = delete;
    ~Emitter() { swarm_.remove(); }

    Nozzle nozzle;

    void attach(const ParticleType& type, const Emission& emission);

    // Outside a group, its particles show above everything that is on the top level now.
    void start();
    // The particles already thrown live on.
    void stop() { emitting_ = false; }
    [[nodiscard]] bool emitting() const { return emitting_; }

    // From now on it lies in the group, and its position is in the group's coordinates.
    void putInto(Group& group);
    [[nodiscard]] const Handle<Swarm>& swarm() const { return swarm_; }

    // Keeps to the object's place on screen, and stops when the object is removed.
    void follow(Handle<Node> leader, Vec2 offset) { lead_ = Lead{std::move(leader), offset}; }
    void unfollow() { lead_.reset(); }

    void update();

private:
    struct Stream {
        const ParticleType* type;
        std::vector<PictureId> pictures;
        Emission emission;
        int thrown = 0;
    };
    struct Lead {
        Handle<Node> leader;
        Vec2 offset;
    };

    void replaceLostSwarm();
    void keepUp();
    // Answers whether the stream has more to come.
    bool throwDue(Stream& stream);
    void show();

    Engine& engine_;
    bool loops_;
    bool emitting_ = false;
    Duration started_{};
    Handle<Swarm> swarm_;
    std::optional<Lead> lead_;
    std::vector<Stream> streams_;
    std::vector<Particle> particles_;
    std::vector<Swarm::Speck> glows_;  // Gathered to follow all the bodies, in one batch.
};

class ParticleService {
public:
    struct EmitterPlan {
        Nozzle nozzle;
        std::vector<Emission> emissions;  // Of types that have been added.
        bool loops = false;               // It emits until it is stopped.
    };

    explicit ParticleService(Engine& engine);
    ParticleService(const ParticleService&) = delete;
    ParticleService& operator=(const ParticleService&) = delete;

    void addType(std::string name, ParticleType type);
    void addEmitter(std::string name, const EmitterPlan& plan);

    // Null for a name that was never added.
    [[nodiscard]] ParticleType* type(std::string_view name);
    [[nodiscard]] Emitter* emitter(std::string_view name);

private:
    Engine& engine_;
    std::map<std::string, ParticleType, std::less<>> types_;
    std::map<std::string, Emitter, std::less<>> emitters_;
    Hold updating_;
};

}  // namespace pookle
