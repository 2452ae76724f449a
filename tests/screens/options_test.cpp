/*
 * Checks the options panel over a level: that it halts the clock, stores its switches, and keeps
 * touches to itself. Most tests reach it by walk(), while the clock test enters a chosen level
 * directly. Settings are read back from settings.json as well as from the pictures, so that the
 * file and the screen are both held to the same state.
 */
#include "screens/screenstest.h"

namespace pookle {
namespace {

using Options = ScreensTest;

TEST_F(Options, StopsTheClockUntilItIsClosed) {
    // Finds the clock as the first text with a colon at its third place, as in "01:30"; one has to
    // be on screen.
    const auto clock = [&] {
        const auto all = texts();
        return *std::ranges::find_if(all, [](auto& text) { return text.find(':') == 2; });
    };
    // The level is entered without the menus, so the main menu has to be taken down by hand.
    screens.mainscreen.free();
    game.level.jumpstart(3, 3);
    run(settleTime);
    walk({"objective_close"});
    run(3s);
    const std::string stopped = clock();

    walk({"settings"});
    run(20s);
    EXPECT_EQ(clock(), stopped);
    EXPECT_FLOAT_EQ(find("settings")->alpha, 0.5F);

    walk({"resume"});
    EXPECT_EQ(status(), Status::playing);
    EXPECT_FLOAT_EQ(find("settings")->alpha, 1);
    // The clock runs down, and texts of equal width compare like the times they show.
    EXPECT_LT(clock(), stopped);

    walk({"settings", "restart"});
    EXPECT_TRUE(find("objective_close"));
    EXPECT_EQ(game.level.getlevelstatus().levelmode, 3);
    EXPECT_EQ(game.level.getlevelstatus().levelid, 3);
}

TEST_F(Options, EachToggleSilentlyStoresItsSettingAndShowsIt) {
    const auto stored = [&](const char* key) {
        return nlohmann::json::parse(
            files.read(Directory::documents, "settings.json").value())[key];
    };
    const auto showsOff = [&](const char* id) {
        return graphics.nameOf(find(id).as<Image>()->picture).ends_with("off.png");
    };
    walk(toOptions);
    for (const auto& [id, key] : {std::pair{"speaker", "soundstate"},
                                  {"ambience", "musicstate"},
                                  {"banner", "bannerstate"},
                                  {"hint", "hintstate"}}) {
        SCOPED_TRACE(id);
        mixer.played.clear();
        EXPECT_FALSE(showsOff(id));
        tap(id);
        EXPECT_TRUE(showsOff(id));
        EXPECT_EQ(stored(key), "off");
        EXPECT_EQ(mixer.timesPlayed("select"), 0);
        // Reopening shows whether the panel takes up the stored state, not just the tap.
        walk({"resume", "settings"});
        EXPECT_TRUE(showsOff(id));
    }

    walk({"home"});
    EXPECT_GT(mixer.volume(1), 0) << "the menus always have music";
    EXPECT_TRUE(showsOff("speaker"));
    tap("speaker");
    EXPECT_FALSE(showsOff("speaker"));
    EXPECT_EQ(stored("soundstate"), "on");
}

TEST_F(Options, TakesNothingMoreOnceItIsLeaving) {
    walk(toOptions);
    // Held from before the tap on home until the panel is leaving, so its release must not restart
    // the level.
    finger(1, TouchPhase::began, placeOf("restart"));
    tap("home");
    for (const char* id : {"level", "resume", "hint"}) tap(id);
    run(400ms);
    finger(1, TouchPhase::ended, {});
    pressBack();

    // 400 and 399 ms make 799; the main menu is due at 800.
    run(399ms);
    EXPECT_EQ(where(), "level+options");
    run(1ms);
    EXPECT_EQ(where(), "main");
    EXPECT_TRUE(appconfig.hintstate);
    run(settleTime);
    EXPECT_EQ(where(), "main");
}

TEST_F(Options, KeepsTouchesFromTheObjectivesBelowWhileItDropsStandsAndLifts) {
    walk({"menu", "levelchoose", "1"});
    // Noted now, since the later taps aim at this point while the options panel lies over it.
    const Vec2 start = placeOf("objective_close");
    pressBack();
    tap(start);
    run(settleTime);
    tap(start);
    tap("resume");
    // The panel is still lifting after 200 ms, and has to shield the button below until it is
    // gone.
    run(200ms);
    tap(start);

    run(settleTime);
    EXPECT_EQ(where(), "level");
    EXPECT_TRUE(find("objective_close"));
}

}  // namespace
}  // namespace pookle
