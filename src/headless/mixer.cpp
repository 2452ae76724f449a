/*
 * Plays sounds as bookkeeping: play notes the sound in a list and gives its channel an end time
 * from the clock. A sound ends when poll finds that time reached, when stop is called, or when its
 * channel is played again. In each case the completion goes into a queue that poll runs last, so
 * callbacks never run inside play or stop.
 */
#include "headless/mixer.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

namespace pookle {

int HeadlessMixer::timesPlayed(std::string_view stem) const {
    // The slash makes the whole file name count: "select" matches "sndfx/select.mp3" but not
    // "sndfx/deselect.mp3".
    const std::string ending = fmt::format("/{}.mp3", stem);
    return static_cast<int>(std::ranges::count_if(
        played, [&](const Played& sound) { return sound.name.ends_with(ending); }));
}

std::optional<SoundId> HeadlessMixer::load(std::string_view name) {
    return SoundId{sounds_.enter(name)};
}

int HeadlessMixer::findFreeChannel() const {
    for (int channel = reserved_ + 1; channel <= channels; ++channel) {
        if (!busy(channel)) return channel;
    }
    // Channels count from 1, so 0 can mean that none is free.
    return 0;
}

void HeadlessMixer::play(SoundId sound, Playback playback) {
    stop(playback.channel);
    Channel& channel = at(playback.channel);
    channel.busy = true;
    channel.ends = playback.loop ? Duration::max() : clock_() + soundLength;
    channel.onComplete = std::move(playback.onComplete);
    nextEnd_ = std::min(nextEnd_, channel.ends);
    played.push_back({.name = sounds_.nameOf(static_cast<std::uint32_t>(sound)),
                      .channel = playback.channel,
                      .loop = playback.loop,
                      .volume = channel.volume,
                      .at = clock_()});
}

void HeadlessMixer::stop(int channel) {
    at(channel).busy = false;
    if (auto done = std::exchange(at(channel).onComplete, {})) {
        completions_.push_back(std::move(done));
    }
}

void HeadlessMixer::setPitch(int channel, float pitch) {
    const auto latest =
        std::ranges::find(played.rbegin(), played.rend(), channel, &Played::channel);
    if (latest != played.rend()) latest->pitch = pitch;
}

void HeadlessMixer::poll() {
    // After a stop nextEnd_ may be too early, but never too late; the scan then works it out
    // afresh.
    if (const Duration now = clock_(); now >= nextEnd_) {
        nextEnd_ = Duration::max();
        for (int channel = 1; channel <= channels; ++channel) {
            if (busy(channel) && at(channel).ends <= now) stop(channel);
            if (busy(channel)) nextEnd_ = std::min(nextEnd_, at(channel).ends);
        }
    }
    // The queue is emptied first, so completions that a callback causes wait for the next poll.
    for (const Action& done : std::exchange(completions_, {})) done();
}

}  // namespace pookle
