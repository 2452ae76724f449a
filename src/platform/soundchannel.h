// One of the mixer's channels: an OpenAL source that plays a decoded sound or streams a long one.
#pragma once

#include <AL/al.h>

#include <cstdint>
#include <deque>
#include <optional>
#include <string_view>

#include "platform/sounddecoder.h"

namespace pookle {

// Samples in OpenAL's keeping.
class SoundBuffer {
public:
    // Takes the decoder's next frames, as many as there are.
    SoundBuffer(SoundDecoder& decoder, std::int64_t frames);
    SoundBuffer(const SoundBuffer&) = delete;
    SoundBuffer& operator=(const SoundBuffer&) = delete;
    ~SoundBuffer() { alDeleteBuffers(1, &name_); }

    [[nodiscard]] ALuint name() const { return name_; }
    [[nodiscard]] bool empty() const { return empty_; }

private:
    ALuint name_ = 0;
    bool empty_ = true;
};

class SoundChannel {
public:
    SoundChannel();
    SoundChannel(const SoundChannel&) = delete;
    SoundChannel& operator=(const SoundChannel&) = delete;
    ~SoundChannel();

    // What is played must outlive the playing.
    void play(const SoundBuffer& sound, bool loop);
    void stream(std::string_view file, bool loop);
    void stop();

    void setPitch(float pitch) const { alSourcef(source_, AL_PITCH, pitch); }
    void setVolume(float volume) const { alSourcef(source_, AL_GAIN, volume); }

    [[nodiscard]] bool busy() const { return busy_; }
    // Feeds a stream, and notices when the sound has ended.
    void update();

private:
    void start();
    void feed();
    [[nodiscard]] bool queueNextStretch();
    [[nodiscard]] ALint ask(ALenum property) const;

    ALuint source_ = 0;
    bool busy_ = false;

    std::optional<SoundDecoder> stream_;
    bool streamLoops_ = false;
    std::deque<SoundBuffer> queued_;
};

}  // namespace pookle
