// Where the mixed sound goes: an OpenAL device with its context. One can be open at a time.
#pragma once

#include <AL/alc.h>

#include <chrono>
#include <memory>
#include <optional>
#include <vector>

namespace pookle {

class SoundOutput {
public:
    // Without a sound device it says so, and mixes into thin air, so that sounds still end on time.
    [[nodiscard]] static SoundOutput speakers();
    // Time stands still here except in `render`.
    [[nodiscard]] static SoundOutput memory(int rate);

    // The next stretch of an output in memory, in mono.
    std::vector<float> render(int frames);
    // Called once a frame; speakers keep time by themselves.
    void keepTime();

private:
    using Clock = std::chrono::steady_clock;

    SoundOutput(ALCdevice* device, const ALCint* attributes);

    std::unique_ptr<ALCdevice, ALCboolean (*)(ALCdevice*)> device_;
    std::unique_ptr<ALCcontext, void (*)(ALCcontext*)> context_;
    std::optional<Clock::time_point> discardedUntil_;
};

}  // namespace pookle
