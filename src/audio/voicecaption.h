// Spoken lines, each with its words on a banner that drops in and flies off by itself.
#pragma once

#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/engine.h"

namespace pookle {

// `one` and `two` praise a long and a longer chain.
enum class VoiceCategory { reshuffle, intro, one, two, outtro };

class VoiceCaption {
public:
    explicit VoiceCaption(Engine& engine) : engine_(engine) {}

    void preload();
    // Cuts off a line that is still being spoken. The caller minds the banner setting.
    void say(VoiceCategory category);
    // While a hush is held nothing is said and no banner shows, though the line is still picked.
    Hold hush() { return hushes_.hold(); }

private:
    struct Clip {
        std::optional<SoundId> sound;
        std::string_view caption;
    };

    Engine& engine_;
    std::map<VoiceCategory, std::vector<Clip>> clips_;
    HoldCounter hushes_;
};

}  // namespace pookle
