/*
 * Opens an OpenAL device with its context, either the real speakers or a loopback device that
 * mixes only when `render` asks. When `speakers` finds no device, it falls back on such a loopback
 * output and sets `discardedUntil_`. From then on `keepTime` renders and throws away as much sound
 * as time has passed, so that sources run on and finish.
 */
#include "platform/soundoutput.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>
#include <AL/efx.h>
#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <stdexcept>

namespace pookle {
namespace {

// Nobody listens, so the lowest rate that OpenAL accepts will do.
constexpr int silentRate = 8000;
using SilentFrames = std::chrono::duration<long, std::ratio<1, silentRate>>;

// Sound drivers fill the console with a screenful of complaints about each card that is not there.
class QuietConsole {
public:
    QuietConsole() {
        const int sink = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        ::dup2(sink, STDERR_FILENO);
        ::close(sink);
    }
    QuietConsole(const QuietConsole&) = delete;
    QuietConsole& operator=(const QuietConsole&) = delete;
    ~QuietConsole() {
        ::dup2(console_, STDERR_FILENO);
        ::close(console_);
    }

private:
    // A second descriptor for the console, made before the constructor's body points the first one
    // elsewhere.
    int console_ = ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
};

void closeContext(ALCcontext* context) {
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
}

}  // namespace

// `context_` is declared after `device_` and so is destroyed first, as a device cannot close while
// it has contexts.
SoundOutput::SoundOutput(ALCdevice* device, const ALCint* attributes)
    : device_(device, alcCloseDevice),
      context_(device != nullptr ? alcCreateContext(device, attributes) : nullptr, closeContext) {
    if (context_) alcMakeContextCurrent(context_.get());
}

SoundOutput SoundOutput::speakers() {
    {
        // Lasts to the end of this block, so that the message below reaches the console again.
        const QuietConsole quiet;
        // The sounds have no place in a room, so they need no simulation of one.
        constexpr std::array<ALCint, 5> attributes{ALC_HRTF_SOFT, ALC_FALSE,
                                                   ALC_MAX_AUXILIARY_SENDS, 0, 0};
        SoundOutput output(alcOpenDevice(nullptr), attributes.data());
        if (output.context_) return output;
    }
    fmt::print(stderr, "no sound device: playing without sound\n");
    SoundOutput output = memory(silentRate);
    output.discardedUntil_ = Clock::now();
    return output;
}

SoundOutput SoundOutput::memory(int rate) {
    const std::array<ALCint, 7> attributes{
        ALC_FORMAT_CHANNELS_SOFT, ALC_MONO_SOFT,  //
        ALC_FORMAT_TYPE_SOFT,     ALC_FLOAT_SOFT, ALC_FREQUENCY, rate, 0};
    SoundOutput output(alcLoopbackOpenDeviceSOFT(nullptr), attributes.data());
    if (!output.context_) throw std::runtime_error("OpenAL cannot mix into memory");
    return output;
}

std::vector<float> SoundOutput::render(int frames) {
    std::vector<float> samples(static_cast<std::size_t>(frames));
    if (frames > 0) alcRenderSamplesSOFT(device_.get(), samples.data(), frames);
    return samples;
}

void SoundOutput::keepTime() {
    if (!discardedUntil_) return;
    constexpr SilentFrames longestStretch = std::chrono::seconds(5);
    // Only whole frames are taken: 17.1 ms are 136.8 frames, so 136 are rendered and the remaining
    // 0.1 ms counts towards the next call.
    const auto passed = std::chrono::floor<SilentFrames>(Clock::now() - *discardedUntil_);
    *discardedUntil_ += passed;
    // After a longer pause at most 5 * 8000 = 40000 frames are mixed, and the rest is skipped.
    render(static_cast<int>(std::min(passed, longestStretch).count()));
}

}  // namespace pookle
