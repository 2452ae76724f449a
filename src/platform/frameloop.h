// The frame loop: input, one step of the game, the picture, and sleep until the next frame.
#pragma once

#include <chrono>
#include <functional>

#include "engine/engine.h"
#include "platform/display.h"

namespace pookle {

class FrameLoop {
public:
    FrameLoop(Engine& engine, Display& display) : engine_(engine), display_(display) {}

    // Until the window is closed, the process is told to end, or `done` holds after a frame.
    void run(const std::function<bool()>& done);

private:
    using Clock = std::chrono::steady_clock;

    void handle(const SDL_Event& event);
    void handle(const SDL_WindowEvent& event);
    void waitWhileMinimised();

    Engine& engine_;
    Display& display_;
    bool closed_ = false;
    bool minimised_ = false;
    Clock::time_point lastFrame_;
};

}  // namespace pookle
