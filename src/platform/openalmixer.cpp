/*
 * Plays sounds on numbered channels, from a decoded buffer or as a stream. What should happen when
 * a sound ends is queued by play, stop and poll, and run only at the end of poll, so poll has to
 * be called regularly.
 */
#include "platform/openalmixer.h"

#include <fmt/core.h>

#include <cstdio>
#include <utility>

namespace pookle {
namespace {

// Compared in sample frames: at a rate of 44100, a sound of more than 441000 frames is streamed.
constexpr std::int64_t longestDecodedSeconds = 10;

}  // namespace

void OpenAlMixer::Sound::decode() {
    if (streamed || decoded) return;
    // Takes the file's bytes out of the sound, so they are freed once it is decoded. A streamed
    // sound returns above and keeps them.
    const std::string bytes = std::exchange(file, {});
    SoundDecoder decoder(bytes);
    decoded.emplace(decoder, decoder.frames());
}

OpenAlMixer::OpenAlMixer(const Files& files, SoundOutput output)
    : files_(files), output_(std::move(output)) {}

std::optional<SoundId> OpenAlMixer::load(std::string_view name) {
    auto file = files_.read(Directory::resources, name);
    if (!file) {
        fmt::print(stderr, "the sound {} is missing\n", name);
        return std::nullopt;
    }
    const SoundDecoder header(*file);
    if (!header.ok()) {
        fmt::print(stderr, "the sound {} is damaged\n", name);
        return std::nullopt;
    }

    Sound& sound = sounds_.emplace_back();
    sound.file = *file;
    sound.streamed = header.frames() > longestDecodedSeconds * header.rate();
    return static_cast<SoundId>(sounds_.size() - 1);
}

int OpenAlMixer::findFreeChannel() const {
    // Channels count from 1, and 0 means that none is free. The reserved ones are skipped.
    for (int channel = reserved_ + 1; channel <= channels; ++channel) {
        if (!channels_.at(channel - 1).source.busy()) return channel;
    }
    return 0;
}

void OpenAlMixer::play(SoundId sound, Playback playback) {
    Channel& channel = at(playback.channel);
    // Queues the action of the sound that is being replaced, before the next line overwrites it.
    complete(channel);
    channel.onComplete = std::move(playback.onComplete);

    Sound& chosen = sounds_.at(static_cast<std::size_t>(sound));
    chosen.decode();
    if (chosen.decoded) {
        channel.source.play(*chosen.decoded, playback.loop);
    } else {
        channel.source.stream(chosen.file, playback.loop);
    }
}

void OpenAlMixer::stop(int channel) {
    at(channel).source.stop();
    complete(at(channel));
}

void OpenAlMixer::setMasterVolume(float volume) {
    alListenerf(AL_GAIN, volume);
}

void OpenAlMixer::poll() {
    output_.keepTime();
    // One sound for each poll, to spread the work over the frames.
    if (nextToDecode_ < sounds_.size()) sounds_[nextToDecode_++].decode();

    for (Channel& channel : channels_) {
        channel.source.update();
        if (!channel.source.busy()) complete(channel);
    }
    // The list is taken out first, because an action may call play or stop and so add to
    // completions_. Those run at the next poll.
    for (const Action& done : std::exchange(completions_, {})) done();
}

void OpenAlMixer::complete(Channel& channel) {
    if (channel.onComplete) completions_.push_back(std::exchange(channel.onComplete, {}));
}

}  // namespace pookle
