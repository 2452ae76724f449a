// Loops for things that never stand still. They all read one clock, so like things move in step.
#pragma once

#include <functional>

#include "engine/engine.h"

namespace pookle {

// Each loop runs in its holder's `lightuptimer`, and ends with the holder or with its target.
class IdleMotions {
public:
    explicit IdleMotions(Engine& engine) : engine_(engine) {}

    void waddle(const Handle<Node>& target, const Handle<Node>& holder, float amplitude = 12,
                Duration period = 200ms);
    void spin(const Handle<Node>& target, const Handle<Node>& holder, float step = 12,
              Duration period = 200ms, bool pulse = false);
    void backforth(const Handle<Node>& target, const Handle<Node>& holder, float amplitude = 12,
                   Duration delay = {});
    // Builds a butterfly in the holder. Its wings beat in the timer of the holder's first child.
    void butterfly(const Handle<Group>& holder, float size, float flapspeed, int wingset,
                   bool shadow = true);
    // `eyes` holds the pookle and, above it, its eyelids.
    void BlinkEyes(const Handle<Node>& holder, const Handle<Group>& eyes, int slowness = 12);

private:
    using Tick = std::function<void(Node& target, Duration now)>;

    void loop(const Handle<Node>& target, const Handle<Node>& holder, Duration period, Tick tick);

    Engine& engine_;
};

}  // namespace pookle
