/*
 * Checks which screen each control and the back key lead to, and that competing input cannot start
 * a second change. Tests walk a path, act, and compare where(), which joins the names of what is
 * up, as in "main+about". Timed tests use tap() and run() instead of walk(), since walk() would
 * wait out the very slide they want to interrupt.
 */
#include "screens/screenstest.h"

namespace pookle {
namespace {

using Navigation = ScreensTest;

TEST_F(Navigation, EveryWayLeadsWhereItShould) {
    struct Way {
        Steps from;
        std::string step;
        std::string to;
    };
    // The back key closes an open panel first and asks about quitting only at the bare main menu.
    // Over the options panel it is taken but changes nothing.
    const std::vector<Way> ways{
        {{}, "menu", "modes"},
        {{}, "about", "main+about"},
        {{}, "howto", "main+howto"},
        {{}, "exit", "main+quit"},
        {{}, backKey, "main+quit"},
        {{"exit"}, "CANCEL", "main"},
        {{"exit"}, backKey, "main"},
        {{"about"}, "mainmenu", "main"},
        {{"about"}, backKey, "main"},
        {{"about", backKey}, backKey, "main+quit"},
        {{"howto"}, "mainmenu", "main"},
        {{"howto"}, backKey, "main"},
        {toChooser, "levelchoose", "grid"},
        {toChooser, "home", "main"},
        {toChooser, backKey, "main"},
        {toGrid, "1", "level"},
        {toGrid, "right", "grid"},
        {toGrid, "home", "main"},
        {toGrid, backKey, "modes"},
        {toLevel, "settings", "level+options"},
        {toLevel, backKey, "level+options"},
        {toOptions, backKey, "level+options"},
        {toOptions, "resume", "level"},
        {toOptions, "restart", "level"},
        {toOptions, "level", "modes"},
        {toOptions, "home", "main"},
    };
    for (const auto& [from, step, to] : ways) {
        SCOPED_TRACE(testing::PrintToString(from) + " then " + step);
        restart();
        walk(from);
        walk({step});
        EXPECT_EQ(where(), to);
        // The flag is expected only for panels over the main menu; the options over a level do not
        // set it.
        EXPECT_EQ(appconfig.modaled, to.starts_with("main+"));
    }
}

TEST_F(Navigation, EachModeBoxLeadsToItsOwnGridAndLevel) {
    // The names stand in the order of the mode numbers, 1 to 5, and the counter rises in the last
    // check of each round.
    for (int mode = 1;
         const std::string name : {"Relaxed Mode", "Easy", "Medium", "Hard", "Expert"}) {
        restart();
        walk(toChooser);
        tap(findText(name));
        run(settleTime);
        // The grid's title is the first word: "Relaxed Mode" gives "Relaxed", while "Easy" has no
        // space and stays whole.
        EXPECT_TRUE(findText(name.substr(0, name.find(' '))));
        walk({"1"});
        EXPECT_EQ(game.level.getlevelstatus().levelmode, mode++);
    }
}

TEST_F(Navigation, TheMainMenuTakesNothingOncePlayIsTapped) {
    // This touch begins before Play is tapped and ends after it, so it must be dropped as well.
    finger(1, TouchPhase::began, placeOf("howto"));
    tap("menu");
    run(20ms);
    finger(1, TouchPhase::ended, placeOf("howto"));
    for (const char* id : {"menu", "about", "exit"}) tap(id);
    EXPECT_TRUE(pressBack());

    // With the 20 ms above this makes 399, one short of the 400 ms at which the chooser takes
    // over.
    run(379ms);
    EXPECT_EQ(where(), "main");
    run(1ms);
    EXPECT_EQ(where(), "modes");
    EXPECT_FALSE(appconfig.modaled);
    EXPECT_EQ(mixer.timesPlayed("select"), 1);
}

TEST_F(Navigation, TheFirstOfTwoWaysOutWins) {
    walk(toChooser);
    tap(findText("Easy"));
    run(100ms);
    tap(findText("Hard"));
    pressBack();
    run(settleTime);
    EXPECT_EQ(where(), "grid");
    EXPECT_TRUE(findText("Easy"));

    // The page is still turning when the box and the back key are tried; a left arrow afterwards
    // proves that the turn was finished.
    tap("right");
    run(50ms);
    tap("1");
    pressBack();
    run(settleTime);
    EXPECT_EQ(where(), "grid");
    EXPECT_TRUE(find("left"));
}

TEST_F(Navigation, TheQuitDialogQuitsOnlyWhenToldAndOutlastsANewMainMenu) {
    walk({"exit"});
    screens.showMainScreen();
    run(settleTime);
    EXPECT_EQ(visible().back()->id, "CANCEL");

    // The dialog covers the menu, so this tap must not open the manual.
    walk({"howto"});
    touch(TouchPhase::began, placeOf("OK"));
    touch(TouchPhase::cancelled, placeOf("OK"));
    EXPECT_EQ(where(), "main+quit");
    EXPECT_FALSE(device.exitRequested);
    tap("OK");
    EXPECT_TRUE(device.exitRequested);
}

TEST_F(Navigation, ARoundTripLeavesNothingBehind) {
    const auto roundTrip = [&] {
        walk({"about", "mainmenu", "howto", "next", backKey, "exit", "CANCEL"});
        walk(toOptions);
        walk({"home", "menu"});
        run(10s);  // The last effects end, and the backdrop stands still behind the chooser.
        const std::pair alive{engine.stage.liveNodes(), engine.scheduler.liveJobs()};
        walk({"home"});
        return alive;
    };
    // The second trip is measured against the first, not against a fresh game, so that whatever is
    // made once and kept does not count as left behind.
    const auto first = roundTrip();
    EXPECT_EQ(roundTrip(), first);
}

}  // namespace
}  // namespace pookle
