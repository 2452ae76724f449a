// The engine as the game sees it: the clock, the stage, input and the machine's services.
#pragma once

#include <cstdint>

#include "engine/alerts.h"
#include "engine/input.h"
#include "engine/listeners.h"
#include "engine/random.h"
#include "engine/services.h"
#include "engine/stage.h"
#include "engine/timer.h"
#include "engine/transition.h"

namespace pookle {

// How the content area is shown on this device.
struct ContentSettings {
    int fps = 60;
    bool antialias = true;
};

class Engine {
public:
    static constexpr Duration longestFrame = 100ms;

    Engine(const Services& services, std::uint64_t seed, ContentSettings settings = {});

    Files& files;
    Graphics& graphics;
    Mixer& mixer;
    Network& network;
    Device& device;
    const ContentSettings content;

    Random random;
    // For whatever draws once a frame, so that the frame rate never changes a game.
    Random particleRandom;
    Scheduler scheduler;
    Stage stage{graphics, scheduler};
    Input input{stage};
    Alerts alerts{stage, input};

    // Advances the game by the time that has passed, but by no more than `longestFrame`.
    void frame(Duration elapsed);
    // The same even while time is suspended, for the last frames of a run, which nobody sees.
    void frameEvenIfSuspended(Duration elapsed);
    // The listener gets each frame's length, after its timers and transitions have run.
    Hold onFrame(std::function<void(Duration)> listener) {
        return frameListeners_.add(std::move(listener));
    }

    // While the hold is kept no game time passes, except in `frameEvenIfSuspended`; touches, keys,
    // sound and the network go on.
    Hold suspend() { return suspensions_.hold(); }

    [[nodiscard]] Duration now() const { return scheduler.now(); }

    // Timers and transitions that belong to no list.
    Timer after(Duration delay, Action action) {
        return Timer::after(scheduler, delay, std::move(action));
    }
    Timer every(Duration period, Action action) {
        return Timer::every(scheduler, period, std::move(action));
    }
    Transition animate(Handle<Node> target) { return Transition::of(scheduler, std::move(target)); }

private:
    void advance(Duration elapsed);

    Listeners<void(Duration)> frameListeners_;
    HoldCounter suspensions_;
};

}  // namespace pookle
