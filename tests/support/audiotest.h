// A fixture with the configuration and audio floors, all sounds loaded.
#pragma once

#include "audio/keysound.h"
#include "audio/voicecaption.h"
#include "support/configtest.h"

namespace pookle {

struct FixedChain final : ChainCounter {
    int length = 0;
    int matchpitch() override { return length; }
};

class AudioTest : public ConfigTest {
public:
    explicit AudioTest(const HeadlessOptions& options = {}) : ConfigTest(options) {
        appconfig.device = device.model();
        keysound.preloadDefaults();
        voicecaption.preload();
    }

    FixedChain chain;
    KeySound keysound{engine, gameconfig, chain};
    VoiceCaption voicecaption{engine};
};

}  // namespace pookle
