/*
 * Checks that a spoken line plays a sound and shows a text banner that is gone a second later. The
 * tests call say, move the clock with run, then compare what the mixer recorded with what the
 * stage shows.
 */
#include <set>

#include "support/audiotest.h"

namespace pookle {
namespace {

using Voices = AudioTest;

TEST_F(Voices, TheBannerFallsHoversAndIsGoneAfterASecond) {
    const int nodesBefore = engine.stage.liveNodes();
    appconfig.numchannels = 99;
    voicecaption.say(VoiceCategory::reshuffle);

    ASSERT_EQ(mixer.played.size(), 1U);
    EXPECT_EQ(mixer.played[0].name, "voices/reshuffle.mp3");
    EXPECT_EQ(mixer.played[0].channel, 2);
    EXPECT_EQ(mixer.played[0].volume, 0.8F);

    const auto banner = findText("Reshuffling")->parent();
    // The waits add up, so the banner is looked at after 0, 300, 800 and 900 ms; the last 100 ms
    // below complete the second.
    for (const auto& [wait, y] :
         {std::pair{0ms, -50.0F}, {300ms, 240}, {500ms, 230}, {100ms, 90}}) {
        run(wait);
        EXPECT_EQ(banner->position(), (Vec2{160, y}));
        EXPECT_LE(std::abs(banner->rotation), 9);
    }
    run(100ms);
    EXPECT_EQ(engine.stage.liveNodes(), nodesBefore);
}

TEST_F(Voices, TheCalendarsSecondPicksTheLineAndBannersMayOverlap) {
    voicecaption.say(VoiceCategory::intro);
    // Less than a banner's second of life, so the first one is still on screen when the next is
    // added.
    run(400ms);
    voicecaption.say(VoiceCategory::intro);
    ASSERT_EQ(texts().size(), 2U);
    EXPECT_EQ(texts()[0], texts()[1]);

    // Sound and text are kept as pairs, so a caption shown with the wrong voice would add a fourth
    // entry to the three expected.
    std::set<std::pair<std::string, std::string>> heardAndShown;
    for (int second = 0; second < 60; ++second) {
        run(1s);
        voicecaption.say(VoiceCategory::two);
        heardAndShown.emplace(mixer.played.back().name, texts().back());
    }
    EXPECT_EQ(heardAndShown,
              (decltype(heardAndShown){{"voices/hophop.mp3", "Hop hop hooray!"},
                                       {"voices/pookleknows.mp3", "Pookle knows best!"},
                                       {"voices/hipity.mp3", "Hippity Happity!"}}));
}

}  // namespace
}  // namespace pookle
