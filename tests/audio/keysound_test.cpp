/*
 * Plays cues into a mixer that records what it is given, and checks which were heard, on which
 * channel and at what pitch. Ordinary cues share a budget that counts the sounds in progress,
 * while the flight and the music keep channels of their own. Places come back as the engine runs,
 * so a test that needs room again steps it after a sound ends.
 */
#include <algorithm>

#include "support/audiotest.h"

namespace pookle {
namespace {

using testing::HasSubstr;

class Sounds : public AudioTest {
protected:
    using AudioTest::AudioTest;

    // How many of them were heard.
    std::size_t playMany(Cue cue, int times) {
        mixer.played.clear();
        for (int i = 0; i < times; ++i) keysound.play(cue);
        return mixer.played.size();
    }

    std::pair<float, float> pitchRange(Cue cue) {
        mixer.played.clear();
        // Sounds of no length end by the next step, so the budget never fills and each of the 2000
        // plays is recorded. That many are needed because the callers compare both ends of the
        // range exactly.
        mixer.soundLength = 0ms;
        for (int i = 0; i < 2000; ++i) {
            keysound.play(cue);
            step();
        }
        const auto [low, high] =
            std::ranges::minmax(mixer.played, {}, &HeadlessMixer::Played::pitch);
        return {low.pitch, high.pitch};
    }
};

// The first sound over the budget is still let in, hence 21 of 30. Stopping channel 4 frees one
// place, so just one of the next five is heard.
TEST_F(Sounds, TheBudgetAdmitsOneMoreThanItsSizeAndEndedSoundsGiveTheirPlaceBack) {
    EXPECT_EQ(playMany(Cue::drop, 30), 21U);
    EXPECT_EQ(mixer.played.front().channel, 4);

    mixer.stop(4);
    step();
    EXPECT_EQ(playMany(Cue::drop, 5), 1U);

    run(1s);
    EXPECT_EQ(appconfig.numchannels, 0);
}

TEST_F(Sounds, ACueThatIsNotHeardIsNotCounted) {
    for (const Cue cue : {Cue::march, Cue::hoho, Cue::bell, Cue::drums, Cue::bloom}) {
        EXPECT_EQ(playMany(cue, 1), 0U);
    }
    EXPECT_EQ(appconfig.numchannels, 0);

    // With the budget out of the way the channels themselves run out: 29 sounds from channel 4 up
    // reach channel 32. The other eleven must not raise the count.
    appconfig.maxchannels = 100;
    EXPECT_EQ(playMany(Cue::drop, 40), 29U);
    EXPECT_EQ(appconfig.numchannels, 29);
}

TEST_F(Sounds, TheFlightHasItsOwnChannelOutsideTheBudget) {
    // Fills the budget first, so that a flight which had to share it would go unheard.
    playMany(Cue::drop, 30);

    EXPECT_EQ(playMany(Cue::parrotfly, 2), 2U);
    EXPECT_TRUE(mixer.busy(3));
    keysound.stopFlight();
    step();
    EXPECT_FALSE(mixer.busy(3));
    EXPECT_EQ(appconfig.numchannels, 21);
}

TEST_F(Sounds, MatchesClimbWithTheChain) {
    // The file climbs up to a chain of 4, holds at 5 and falls back to the plain match at 6, as it
    // is for 0 and below.
    const std::map<int, std::string> cases{{-1, "match"}, {0, "match"},  {1, "match2"},
                                           {2, "match3"}, {3, "match4"}, {4, "match5"},
                                           {5, "match5"}, {6, "match"}};
    for (const auto& [length, file] : cases) {
        chain.length = length;
        keysound.play(Cue::match);
        EXPECT_EQ(mixer.played.back().name, "sndfx/" + file + ".mp3") << length;
    }
}

TEST_F(Sounds, PitchesSpanTheirRule) {
    // The pitch is a drawn number over 180: swap draws from 101 to 260, and tesla2 from 201 to
    // 360, which gives 2.
    EXPECT_EQ(pitchRange(Cue::swap), std::pair(101.0F / 180, 260.0F / 180));
    EXPECT_EQ(pitchRange(Cue::tesla2), std::pair(201.0F / 180, 2.0F));
    EXPECT_EQ(pitchRange(Cue::match), std::pair(1.0F, 1.0F));
}

// The random numbers that a cue draws also make the board's new pieces, so a hushed cue draws
// what a heard one does. Its listeners still hear it asked for, and sound comes back after.
TEST_F(Sounds, AHushedCueIsNotHeardButDrawsAsAHeardOne) {
    int asked = 0;
    const Hold listening = keysound.onCue([&asked](Cue) { ++asked; });
    // Reseeds, plays three cues and returns the draw that follows. Two runs agree on it only if
    // the cues used up the same random numbers in both.
    const auto nextDraw = [this](bool hushed) {
        mixer.played.clear();
        engine.random.reseed(7);
        {
            // The hold lives in this block alone, so the hush is over before the next draw and the
            // plays after it.
            const Hold hush = hushed ? keysound.hush() : Hold{};
            for (const Cue cue : {Cue::swap, Cue::tesla2, Cue::match}) keysound.play(cue);
        }
        return engine.random.amount(1, 1'000'000);
    };

    const float heard = nextDraw(false);
    EXPECT_EQ(mixer.played.size(), 3U);
    EXPECT_EQ(nextDraw(true), heard);
    EXPECT_TRUE(mixer.played.empty());
    // Three cues in the heard run and three in the hushed one.
    EXPECT_EQ(asked, 6);

    keysound.play(Cue::swap);
    EXPECT_EQ(mixer.played.size(), 1U);
}

TEST_F(Sounds, SoundsMayOutliveTheirPlayer) {
    auto config = std::make_unique<GameConfig>(engine, levelcount);
    auto player = std::make_unique<KeySound>(engine, *config, chain);
    player->preloadDefaults();
    player->play(Cue::coin);
    // The player goes first, as it was built on the configuration. The coin is still sounding, and
    // its end must be handled without either of them.
    player.reset();
    config.reset();
    run(1s);
    EXPECT_FALSE(mixer.busy(4));
}

TEST_F(Sounds, EachToggleFlipsAndStoresItsOwnSetting) {
    // One row for each switch: the method that flips it, its key in the file, and both volumes
    // expected while it is off.
    struct Toggle {
        bool (KeySound::*flip)();
        std::string key;
        float masterVolume;
        float musicVolume;
    };
    gameconfig.openSettings();
    keysound.ambience();

    for (const auto& [flip, key, masterVolume, musicVolume] :
         {Toggle{&KeySound::mute, "soundstate", 0, 1.2F},
          Toggle{&KeySound::muteMusic, "musicstate", 1, 0},
          Toggle{&KeySound::bannermute, "bannerstate", 1, 1.2F},
          Toggle{&KeySound::hintmute, "hintstate", 1, 1.2F}}) {
        SCOPED_TRACE(key);
        EXPECT_FALSE((keysound.*flip)());
        EXPECT_THAT(files.documents["settings.json"], HasSubstr(key + R"(":"off")"));
        EXPECT_EQ(mixer.masterVolume(), masterVolume);
        EXPECT_EQ(mixer.volume(1), musicVolume);
        // Music that is switched off plays on at volume 0, so switching it back needs no restart.
        EXPECT_TRUE(mixer.busy(1));

        EXPECT_TRUE((keysound.*flip)());
        // No "off" anywhere in the file also shows that the flip left the other settings alone.
        EXPECT_THAT(files.documents["settings.json"], testing::Not(HasSubstr("off")));
        EXPECT_EQ(mixer.masterVolume(), 1);
        EXPECT_EQ(mixer.volume(1), 1.2F);
    }
}

class LimitedSounds : public Sounds {
protected:
    LimitedSounds() : Sounds({.model = "BNRV200"}) {}
};

// On this model the pitch does not vary: swap, which spans a range elsewhere, stays at exactly 1.
TEST_F(LimitedSounds, KeepTheirPitchAndHaveTheirOwnMusic) {
    EXPECT_EQ(pitchRange(Cue::swap), std::pair(1.0F, 1.0F));
    keysound.ambience();
    EXPECT_EQ(mixer.played.back().name, "sndfx/ambience2.mp3");
}

}  // namespace
}  // namespace pookle
