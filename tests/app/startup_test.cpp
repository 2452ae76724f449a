/*
 * Runs the game from its start to the main menu on simulated time and checks what shows and sounds
 * at exact moments. The splash holds for 2.5 seconds, crossfades with the meadow over the next
 * one, and hands over to the menu at six seconds. The stored settings and the music take effect at
 * that same moment, so the tests stop one millisecond before it and then step across.
 */
#include "app/config.h"
#include "app/game.h"
#include "support/headlesstest.h"

namespace pookle {
namespace {

constexpr const char* quitQuestion = "Quit Pookle Hops 2 ?";
constexpr const char* menuEntry = "How to Play";

class StartUp : public HeadlessTest {
protected:
    using HeadlessTest::HeadlessTest;

    // As it appears on screen, through all the groups around it.
    static float opacity(Handle<Node> object) {
        // Alphas multiply up the tree: 0.5 inside a group at 0.5 shows at 0.25. An empty handle
        // gives 1, so check that the object exists before relying on the result.
        float alpha = 1;
        for (; object; object = object->parent()) alpha *= object->alpha;
        return alpha;
    }

    Game game{engine};
    AppConfig& appconfig = game.gameconfig.getAppConfig();
};

TEST_F(StartUp, TheSplashDissolvesIntoTheMeadowAndTheMenuComesAtSixSeconds) {
    game.start();
    const auto maker = findText(appconfig.domain + " MMXXIV");
    const auto motto = findText("\"Lantern Tinker in his secret laboratory.\"");
    const auto meadow = images("menuscreen/skyblue.jpg").at(0);
    EXPECT_EQ(maker->contentPosition(), (Vec2{160, 195}));
    EXPECT_EQ(motto->contentPosition(), contentCentre);

    run(2500ms);
    EXPECT_EQ(opacity(motto), 1);
    EXPECT_LE(opacity(meadow), 0.01F);
    run(500ms);
    EXPECT_NEAR(opacity(motto), 0.5, 0.01);
    run(500ms);
    EXPECT_FLOAT_EQ(opacity(motto), 0.01F);
    EXPECT_EQ(opacity(meadow), 1);

    // This brings the clock to 5999 ms, the last moment before the hand-off.
    run(2499ms);
    EXPECT_FALSE(findText(menuEntry));
    EXPECT_FALSE(mixer.busy(1));
    run(1ms);
    EXPECT_FALSE(motto);
    EXPECT_EQ(mixer.timesPlayed("ambience1"), 1);
    // The music has begun by now, but the menu's text is looked for only after one more step.
    step();
    EXPECT_TRUE(findText(menuEntry));
    EXPECT_EQ(appconfig.maxchannels, 20);
}

TEST_F(StartUp, StoredSettingsApplyAtTheHandOffButTheMenuAlwaysHasMusic) {
    files.documents["settings.json"] = R"({"soundstate": "off", "musicstate": "off"})";
    game.start();
    run(5999ms);
    EXPECT_EQ(mixer.masterVolume(), 1);
    run(1ms);
    EXPECT_EQ(mixer.masterVolume(), 0);
    EXPECT_FALSE(appconfig.musicstate);
    // The music setting stays off, yet the music's channel is at its full 1.2; only the master
    // volume silences it.
    EXPECT_EQ(mixer.volume(1), 1.2F);
}

TEST_F(StartUp, AQuitDialogOpenedOnTheSplashStaysAboveTheMenuUntilItIsAnswered) {
    game.start();
    EXPECT_FALSE(engine.input.key({Key::back, KeyPhase::down}));
    EXPECT_FALSE(shows(quitQuestion));
    // Each press toggles the dialog, so an odd number of presses leaves it open for the hand-off.
    for (const bool open : {true, false, true}) {
        EXPECT_TRUE(pressBack());
        EXPECT_EQ(shows(quitQuestion), open);
    }

    run(8s);
    const auto shown = texts();
    // A later text lies above an earlier one. Were the menu missing, its search would give the end
    // of the list and the check would fail.
    EXPECT_LT(std::ranges::find(shown, menuEntry), std::ranges::find(shown, quitQuestion));
    EXPECT_TRUE(shows(quitQuestion));

    // Were the start-up handler still there, one press would close the dialog and reopen it.
    pressBack();
    EXPECT_FALSE(shows(quitQuestion));
    EXPECT_FALSE(appconfig.modaled);
}

class LimitedStartUp : public StartUp {
protected:
    LimitedStartUp() : StartUp({.model = "BNRV200", .content = contentSettingsFor("BNRV200")}) {}
};

TEST_F(LimitedStartUp, RunsSlowerWithFewerChannelsAndItsOwnMusicToTheSameTimetable) {
    EXPECT_EQ(engine.content.fps, 30);
    EXPECT_FALSE(engine.content.antialias);

    game.start();
    run(6s);
    EXPECT_EQ(appconfig.maxchannels, 5);
    EXPECT_EQ(mixer.timesPlayed("ambience2"), 1);
}

}  // namespace
}  // namespace pookle
