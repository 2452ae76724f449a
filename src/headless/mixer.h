// A mixer without a speaker: it notes what is played, and sounds end on game time.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/duration.h"
#include "engine/services.h"
#include "headless/catalogue.h"

namespace pookle {

class HeadlessMixer final : public Mixer {
public:
    struct Played {
        std::string name;  // As "sndfx/select.mp3".
        int channel = 0;
        bool loop = false;
        float pitch = 1;
        float volume = 1;  // Its channel's, when it started.
        Duration at{};
    };

    HeadlessMixer(const Files& files, std::function<Duration()> clock)
        : sounds_(files), clock_(std::move(clock)) {}

    std::vector<Played> played;  // Oldest first; a test may clear it.
    Duration soundLength = 500ms;

    // How often the file of this name, as "select", has been played.
    [[nodiscard]] int timesPlayed(std::string_view stem) const;
    [[nodiscard]] bool busy(int channel) const { return at(channel).busy; }
    [[nodiscard]] float volume(int channel) const { return at(channel).volume; }
    [[nodiscard]] float masterVolume() const { return masterVolume_; }
    // The sounds that were asked for and that the assets lack.
    [[nodiscard]] const std::vector<std::string>& missing() const { return sounds_.missing(); }

    std::optional<SoundId> load(std::string_view name) override;
    void reserveChannels(int count) override { reserved_ = count; }
    [[nodiscard]] int findFreeChannel() const override;
    void play(SoundId sound, Playback playback) override;
    void stop(int channel) override;
    void setPitch(int channel, float pitch) override;
    void setVolume(int channel, float volume) override { at(channel).volume = volume; }
    void setMasterVolume(float volume) override { masterVolume_ = volume; }
    void poll() override;

private:
    struct Channel {
        bool busy = false;
        float volume = 1;
        Duration ends{};
        Action onComplete;
    };

    [[nodiscard]] Channel& at(int channel) { return channels_.at(channel - 1); }
    [[nodiscard]] const Channel& at(int channel) const { return channels_.at(channel - 1); }

    Catalogue sounds_;
    std::function<Duration()> clock_;
    std::array<Channel, channels> channels_;
    std::vector<Action> completions_;
    Duration nextEnd_ = Duration::max();
    int reserved_ = 0;
    float masterVolume_ = 1;
};

}  // namespace pookle
