/*
 * Turns cues into sounds on the mixer. A cue is first told to the listeners, then looked up among
 * the loaded effects, and at last played if no hush is held and the budget and the channels allow
 * it. The count of sounding effects lives in the shared AppConfig, as do the four toggles, which
 * are saved as they flip. Preloading must come before playing, since an unloaded cue finds no
 * effect.
 */
#include "audio/keysound.h"

#include <fmt/core.h>

#include <algorithm>

#include "audio/channels.h"
#include "gameconfig/gameconfig.h"

namespace pookle {
namespace {

constexpr float musicVolume = 1.2F;
constexpr int longestSungChain = 5;

std::string soundFile(std::string_view stem) {
    return fmt::format("sndfx/{}.mp3", stem);
}

// A draw of 80 gives 180 / 180 = 1 under random and 280 / 180, about 1.56, under randomHigh.
float drawPitch(Pitch rule, Random& random) {
    const float base = rule == Pitch::randomHigh ? 200 : 100;
    return (base + random.amount(1, 160)) / 180;
}

}  // namespace

KeySound::KeySound(Engine& engine, GameConfig& gameconfig, ChainCounter& chain)
    : engine_(engine), gameconfig_(gameconfig), chain_(chain) {}

void KeySound::preloadDefaults() {
    Mixer& mixer = engine_.mixer;
    music_ = mixer.load(soundFile(gameconfig_.nosoundpitch() ? "ambience2" : "ambience1"));
    // Rows of the same cue gather in one vector, in table order, which effectFor uses as the steps
    // of a chain.
    for (const auto& [cue, file, pitch] : cueSounds()) {
        effects_[cue].push_back({mixer.load(soundFile(file)), pitch});
    }
    mixer.reserveChannels(channel::reserved);
}

void KeySound::play(Cue cue) {
    cueListeners_.forEach([cue](const auto& listener) { listener(cue); });
    const Effect* effect = effectFor(cue);
    if (effect == nullptr || !effect->sound) return;
    if (hushes_.count() > 0) {
        // The board's new pieces come from the same random numbers, so a hushed sound still
        // takes its pitch: what plays out unheard falls as it would have aloud.
        if (pitched(effect->pitch)) drawPitch(effect->pitch, engine_.random);
        return;
    }
    // It goes to its fixed channel, outside the budget, so stopFlight can stop it without having
    // noted a channel number.
    if (cue == Cue::parrotfly) {
        engine_.mixer.play(*effect->sound, {.channel = channel::flight});
    } else {
        playWithinBudget(*effect->sound, effect->pitch);
    }
}

void KeySound::stopFlight() {
    engine_.mixer.stop(channel::flight);
}

const KeySound::Effect* KeySound::effectFor(Cue cue) {
    const auto found = effects_.find(cue);
    if (found == effects_.end()) return nullptr;
    const std::vector<Effect>& steps = found->second;
    if (steps.size() == 1) return &steps.front();

    const int chain = chain_.matchpitch();
    // With the five match files, chain 0 takes the first and chain 4 the fifth. Chain 5 is held to
    // the fifth by the limit below, while a chain of 6 or more, or a negative one, falls back to
    // the first.
    if (chain < 0 || chain > longestSungChain) return &steps.front();
    return &steps[std::min(static_cast<std::size_t>(chain), steps.size() - 1)];
}

void KeySound::playWithinBudget(SoundId sound, Pitch pitch) {
    AppConfig& appconfig = gameconfig_.getAppConfig();
    if (appconfig.numchannels > appconfig.maxchannels) return;
    Mixer& mixer = engine_.mixer;
    const int free = mixer.findFreeChannel();
    // Zero means that no channel is free. The count has not been raised yet, so there is nothing
    // to give back.
    if (free == 0) return;

    ++appconfig.numchannels;
    // The completion may come after this player is gone. The weak pointer tells it so, and
    // appconfig is then left alone.
    const auto giveBack = [&appconfig, life = std::weak_ptr(life_)] {
        if (!life.expired()) --appconfig.numchannels;
    };
    mixer.play(sound, {.channel = free, .onComplete = giveBack});
    if (pitched(pitch)) mixer.setPitch(free, drawPitch(pitch, engine_.random));
}

bool KeySound::pitched(Pitch pitch) const {
    return pitch != Pitch::natural && !gameconfig_.nosoundpitch();
}

void KeySound::checksound() {
    applySoundstate();
    applyMusicstate();
}

void KeySound::ambience() {
    // The channel is cleared first, so a repeated call starts the music afresh in its place.
    engine_.mixer.stop(channel::music);
    ambienceOn();
    if (music_) engine_.mixer.play(*music_, {.channel = channel::music, .loop = true});
}

void KeySound::ambienceOn() {
    engine_.mixer.setVolume(channel::music, musicVolume);
}

void KeySound::ambienceOff() {
    engine_.mixer.setVolume(channel::music, 0);
}

bool KeySound::mute() {
    const bool on = toggle(gameconfig_.getAppConfig().soundstate);
    applySoundstate();
    return on;
}

bool KeySound::muteMusic() {
    const bool on = toggle(gameconfig_.getAppConfig().musicstate);
    applyMusicstate();
    return on;
}

bool KeySound::bannermute() {
    return toggle(gameconfig_.getAppConfig().bannerstate);
}

bool KeySound::hintmute() {
    return toggle(gameconfig_.getAppConfig().hintstate);
}

void KeySound::applySoundstate() {
    engine_.mixer.setMasterVolume(gameconfig_.getAppConfig().soundstate ? 1 : 0);
}

void KeySound::applyMusicstate() {
    gameconfig_.getAppConfig().musicstate ? ambienceOn() : ambienceOff();
}

// The reference points into AppConfig, so the flip is already in place when the settings are
// saved.
bool KeySound::toggle(bool& setting) {
    setting = !setting;
    gameconfig_.saveSettings();
    return setting;
}

}  // namespace pookle
