/*
 * Runs the frame loop on a real clock, to see that it paces its frames, pauses while minimised and
 * ends on a quit event.
 */
#include "platform/frameloop.h"

#include <gtest/gtest.h>

#include <thread>

#include "common/studio.h"

namespace pookle {
namespace {

void post(SDL_Event event) {
    SDL_PushEvent(&event);
}

TEST(FrameLoopTest, SleepsBetweenFrames) {
    Studio studio({320, 480}, {.content = {.fps = 30}});
    const auto start = std::chrono::steady_clock::now();
    int frames = 0;

    // The seventh call ends the loop; six frames at 30 a second take 200 ms.
    FrameLoop(studio.engine, studio.display).run([&] { return frames++ == 6; });

    EXPECT_GE(std::chrono::steady_clock::now() - start, 199ms);
}

TEST(FrameLoopTest, RunsNoFrameWhileMinimisedAndEndsWhenTheWindowIsClosed) {
    Studio studio({320, 480});
    // Queued before the loop starts, so no frame may advance the engine's clock.
    post({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_MINIMIZED}});
    const std::jthread user([] {
        std::this_thread::sleep_for(300ms);
        post({.type = SDL_QUIT});
    });

    FrameLoop(studio.engine, studio.display).run([] { return false; });

    EXPECT_EQ(studio.engine.now(), 0ms);
}

}  // namespace
}  // namespace pookle
