/*
 * Plays one sound at a time on an OpenAL source, either from a single ready buffer or from a queue
 * of short ones decoded along the way. Both ways begin with `stop`, which leaves the source blank.
 * After that `update` has to be called regularly: it swaps spent buffers for fresh ones and clears
 * `busy_` once nothing is left to play.
 */
#include "platform/soundchannel.h"

#include <span>

namespace pookle {
namespace {

// OpenAL would cap the music's volume at 1.
constexpr float highestVolume = 2;

// Four seconds lie ready, because the connection probe may hold the frame loop up for three.
constexpr int stretchesPerSecond = 8;
constexpr std::size_t stretchesAhead = 4UL * stretchesPerSecond;

}  // namespace

SoundBuffer::SoundBuffer(SoundDecoder& decoder, std::int64_t frames) {
    const std::vector<std::int16_t> samples = decoder.read(frames);
    empty_ = samples.empty();
    alGenBuffers(1, &name_);
    alBufferData(name_, decoder.channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16,
                 samples.data(), static_cast<ALsizei>(std::span(samples).size_bytes()),
                 decoder.rate());
}

SoundChannel::SoundChannel() {
    alGenSources(1, &source_);
    alSourcef(source_, AL_MAX_GAIN, highestVolume);
}

SoundChannel::~SoundChannel() {
    stop();
    alDeleteSources(1, &source_);
}

void SoundChannel::play(const SoundBuffer& sound, bool loop) {
    stop();
    alSourcei(source_, AL_BUFFER, static_cast<ALint>(sound.name()));
    alSourcei(source_, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
    start();
}

void SoundChannel::stream(std::string_view file, bool loop) {
    stop();
    // A looping source never reports a buffer as processed, so the repeat is left to `feed`, which
    // rewinds the decoder.
    alSourcei(source_, AL_LOOPING, AL_FALSE);
    stream_.emplace(file);
    streamLoops_ = loop;
    feed();
    start();
}

void SoundChannel::start() {
    // A pitch set for the previous sound would otherwise carry over.
    setPitch(1);
    alSourcePlay(source_);
    busy_ = true;
}

void SoundChannel::stop() {
    alSourceRewind(source_);
    // Detaching comes before `queued_` is cleared, since OpenAL refuses to delete a buffer that a
    // source still holds.
    alSourcei(source_, AL_BUFFER, AL_NONE);
    queued_.clear();
    stream_.reset();
    busy_ = false;
}

void SoundChannel::update() {
    if (!busy_) return;
    const bool sounding = ask(AL_SOURCE_STATE) == AL_PLAYING;
    if (stream_) {
        for (ALint spent = ask(AL_BUFFERS_PROCESSED); spent > 0; --spent) {
            ALuint name = 0;
            alSourceUnqueueBuffers(source_, 1, &name);
            queued_.pop_front();
        }
        feed();
    }
    if (sounding) return;
    // A stream with more to come has only run dry.
    queued_.empty() ? stop() : alSourcePlay(source_);
}

void SoundChannel::feed() {
    while (queued_.size() < stretchesAhead) {
        if (queueNextStretch()) continue;
        if (!streamLoops_) return;
        stream_->rewind();
        // A sound that yields nothing even from its start ends the loop here instead of spinning
        // forever.
        if (!queueNextStretch()) return;
    }
}

bool SoundChannel::queueNextStretch() {
    const SoundBuffer& stretch =
        queued_.emplace_back(*stream_, stream_->rate() / stretchesPerSecond);
    if (stretch.empty()) {
        // Keeps `queued_` in step with OpenAL's own queue, so that `update` can drop its front for
        // each buffer unqueued.
        queued_.pop_back();
        return false;
    }
    const ALuint name = stretch.name();
    alSourceQueueBuffers(source_, 1, &name);
    return true;
}

ALint SoundChannel::ask(ALenum property) const {
    ALint value = 0;
    alGetSourcei(source_, property, &value);
    return value;
}

}  // namespace pookle
