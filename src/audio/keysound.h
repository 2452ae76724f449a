// The sound player: effects under a budget, the music, and the player's four toggles.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "audio/cues.h"
#include "engine/engine.h"

namespace pookle {

class GameConfig;

// The play scene's count of matches since the last swipe, as the sound player sees it.
class ChainCounter : public Service {
public:
    [[nodiscard]] virtual int matchpitch() = 0;
};

class KeySound {
public:
    KeySound(Engine& engine, GameConfig& gameconfig, ChainCounter& chain);

    // Loads the music and every cue, and reserves the fixed channels. Until then all is silent.
    void preloadDefaults();

    // Silent when the budget is spent or no channel is free. `parrotfly` has a channel of its own.
    void play(Cue cue);
    // Cuts `parrotfly` short.
    void stopFlight();
    // Hears every cue that is asked for, also one that has no sound or finds no channel.
    Hold onCue(std::function<void(Cue)> listener) { return cueListeners_.add(std::move(listener)); }
    // While a hush is held no cue sounds, though the listeners still hear it asked for: what plays
    // out unseen must not be heard after it.
    Hold hush() { return hushes_.hold(); }

    // Applies the sound and music settings to the mixer.
    void checksound();
    // Starts the music, which never stops; it is only turned up and down.
    void ambience();
    void ambienceOn();
    void ambienceOff();

    // Each flips its setting, stores it and answers the new state.
    bool mute();
    bool muteMusic();
    bool bannermute();
    bool hintmute();

private:
    struct Effect {
        std::optional<SoundId> sound;
        Pitch pitch = Pitch::natural;
    };

    [[nodiscard]] const Effect* effectFor(Cue cue);
    void playWithinBudget(SoundId sound, Pitch pitch);
    // Whether a sound of this rule plays at a pitch drawn for it.
    [[nodiscard]] bool pitched(Pitch pitch) const;
    void applySoundstate();
    void applyMusicstate();
    bool toggle(bool& setting);

    Engine& engine_;
    GameConfig& gameconfig_;
    ChainCounter& chain_;
    std::optional<SoundId> music_;
    std::map<Cue, std::vector<Effect>> effects_;
    Listeners<void(Cue)> cueListeners_;
    HoldCounter hushes_;
    // The mixer outlives us, and may still owe completions.
    std::shared_ptr<const void> life_ = std::make_shared<char>();
};

}  // namespace pookle
