/*
 * Runs the game at the content's frame rate. Each turn drains the waiting events, moves the engine
 * on by the time since the last frame, shows the result and sleeps until the next frame is due.
 * While the window is minimised, the turn stays in an inner loop that only polls the mixer and
 * handles events.
 */
#include "platform/frameloop.h"

#include <algorithm>
#include <thread>
#include <utility>

#include "platform/events.h"

namespace pookle {

void FrameLoop::run(const std::function<bool()>& done) {
    const Clock::duration period = Clock::duration(1s) / engine_.content.fps;
    lastFrame_ = Clock::now();
    for (auto due = lastFrame_; !done();) {
        for (SDL_Event event; SDL_PollEvent(&event) != 0;) handle(event);
        waitWhileMinimised();
        // Tested after the wait, because the window can also be closed while it is minimised.
        if (closed_) return;

        const auto now = Clock::now();
        engine_.frame(std::chrono::round<Duration>(now - std::exchange(lastFrame_, now)));
        display_.show(engine_);

        // Frames that came too late are not made up for.
        due = std::max(due + period, Clock::now());
        std::this_thread::sleep_until(due);
    }
}

void FrameLoop::handle(const SDL_Event& event) {
    if (event.type == SDL_QUIT) closed_ = true;
    if (event.type == SDL_WINDOWEVENT) handle(event.window);
    deliverInput(event, display_, engine_.input);
}

void FrameLoop::handle(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_MINIMIZED: minimised_ = true; break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: minimised_ = false; [[fallthrough]];
        case SDL_WINDOWEVENT_EXPOSED: display_.invalidate(); break;
        default: break;
    }
}

void FrameLoop::waitWhileMinimised() {
    // Moving lastFrame_ along keeps the minimised time out of the next engine step.
    for (SDL_Event event; minimised_ && !closed_; lastFrame_ = Clock::now()) {
        // The music plays on, and has to be fed.
        engine_.mixer.poll();
        if (SDL_WaitEventTimeout(&event, Engine::longestFrame / 1ms) != 0) handle(event);
    }
}

}  // namespace pookle
