// The mixer on OpenAL Soft.
//
// Loading only reads a file. Short sounds are decoded over the following frames, or when they are
// first played; long ones are streamed. So neither start-up time nor memory goes on the music.
#pragma once

#include <array>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "engine/services.h"
#include "platform/soundchannel.h"
#include "platform/soundoutput.h"

namespace pookle {

class OpenAlMixer final : public Mixer {
public:
    explicit OpenAlMixer(const Files& files, SoundOutput output = SoundOutput::speakers());

    [[nodiscard]] SoundOutput& output() { return output_; }

    // A sound that is missing or damaged gives one line on standard error.
    std::optional<SoundId> load(std::string_view name) override;
    void reserveChannels(int count) override { reserved_ = count; }
    [[nodiscard]] int findFreeChannel() const override;
    void play(SoundId sound, Playback playback) override;
    void stop(int channel) override;
    void setPitch(int channel, float pitch) override { at(channel).source.setPitch(pitch); }
    void setVolume(int channel, float volume) override { at(channel).source.setVolume(volume); }
    void setMasterVolume(float volume) override;
    void poll() override;

private:
    struct Sound {
        std::string file;
        bool streamed = false;
        std::optional<SoundBuffer> decoded;

        void decode();
    };

    struct Channel {
        SoundChannel source;
        Action onComplete;
    };

    [[nodiscard]] Channel& at(int channel) { return channels_.at(channel - 1); }
    void complete(Channel& channel);

    const Files& files_;
    SoundOutput output_;
    std::deque<Sound> sounds_;
    std::size_t nextToDecode_ = 0;
    std::array<Channel, channels> channels_;
    std::vector<Action> completions_;
    int reserved_ = 0;
};

}  // namespace pookle
