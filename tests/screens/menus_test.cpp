/*
 * Checks what the level grid, the manual's pager and the link buttons show and do. A test first
 * sets up stored levels, build switches or the network, then walks from the main menu and reads
 * ids, texts and pictures off the stage. The main menu is already up when a test begins, so a
 * change to what it shows takes a restart().
 */
#include "screens/screenstest.h"

namespace pookle {
namespace {

using testing::ElementsAre;
using testing::SizeIs;
using Menus = ScreensTest;

TEST_F(Menus, TheGridShowsWhatIsStoredForItsMode) {
    game.gameconfig.UpdateLevelCompletion(5, 1, 1234567);
    // The grid opened below is Expert's, mode 5, so this score of mode 4 must not turn up in its
    // texts.
    game.gameconfig.UpdateLevelCompletion(4, 2, 999);
    walk(toGrid);
    // A page has 20 boxes: level 1 is done and has opened level 2, which leaves 18 locked.
    EXPECT_THAT(images("skins/tlocked.png"), SizeIs(18));
    EXPECT_THAT(texts(),
                ElementsAre("Expert", "Choose level box.", "1", "1", "1,234,567", "2", "2"));

    tap(images("skins/tlocked.png").front());
    run(settleTime);
    EXPECT_EQ(where(), "grid");
    walk({"2"});
    EXPECT_EQ(game.level.getlevelstatus().levelid, 2);
}

TEST_F(Menus, AStoreWithoutEntriesOpensOnlyTheFirstLevel) {
    files.write("levels.json", "{}");
    walk(toGrid);
    EXPECT_TRUE(find("1"));
    EXPECT_THAT(images("skins/tlocked.png"), SizeIs(19));
}

TEST_F(Menus, TheGridTurnsItsPagesInTheDirectionOfTheArrow) {
    files.write("levels.json", R"({"5": {"27": {"unlocked": "T", "score": 0}}})");
    // The dot's x tells the page: 140, 160 and 180 stand for the first, second and third.
    const auto dotX = [&] { return images("skins/dot.png").at(0)->contentPosition().x; };
    walk(toGrid);
    EXPECT_FALSE(find("left"));
    EXPECT_FLOAT_EQ(dotX(), 140);

    walk({"right"});
    EXPECT_EQ(find("27")->contentPosition(), (Vec2{104, 158}));
    walk({"right"});
    EXPECT_FALSE(find("right"));
    EXPECT_FLOAT_EQ(dotX(), 180);

    // Going back, the old page leaves past the right edge at x 320 and the new one enters from the
    // left, so the dot jumps from beyond 320 to below 20 before it rests at 160, on page two.
    tap("left");
    run(100ms);
    EXPECT_GT(dotX(), 320);
    run(200ms);
    EXPECT_LT(dotX(), 20);
    run(100ms);
    EXPECT_FLOAT_EQ(dotX(), 160);
}

TEST_F(Menus, ThePagerShowsEveryPageAloneAndReopensAtTheFirst) {
    const auto expectPage = [&](int page) {
        const std::string number = std::to_string(page);
        EXPECT_TRUE(findText("How to Play - Page " + number + " of 23"));
        EXPECT_THAT(pictures(), testing::Contains(testing::StartsWith("manual/")).Times(1));
        EXPECT_EQ(pictures().back(), "manual/ins_page" + number + ".jpg");
        EXPECT_EQ(static_cast<bool>(find("back")), page > 1);
        EXPECT_EQ(static_cast<bool>(find("next")), page < 23);
    };
    walk({"howto"});
    // Kept as a point, because the last page has no such button to look up.
    const Vec2 next = placeOf("next");
    for (int page = 1; page < 22; ++page) {
        expectPage(page);
        tap(next);
    }
    // On page 22 one finger rests on the button while another taps it. The late release must not
    // count as a second turn.
    finger(1, TouchPhase::began, next);
    tap(next);
    finger(1, TouchPhase::ended, next);
    expectPage(23);

    tap("back");
    expectPage(22);
    walk({"mainmenu", "howto"});
    expectPage(1);
}

TEST_F(Menus, EveryLinkOpensItsAddressOrSaysWhyItCannot) {
    struct Case {
        Steps screen;
        std::string id;
        std::string url;
        std::string purpose;
    };
    const AppConfig& config = appconfig;
    const std::vector<Case> cases{
        {{}, "moregames", config.otherappurl, "see other Games"},
        {{}, "fb", config.fbpage, "go to App's FaceBook Page"},
        {{}, "insta", config.ipage, "go to App's Instagram"},
        {{"about"}, "fb", config.fbpage, "go to App's FaceBook Page"},
        {{"about"}, "insta", config.ipage, "go to App's Instagram"},
        {{"about"}, "twit", config.tpage, "go to App's Twitter Page"},
        {{"about"}, "website", config.url, "go to App's Website"},
        {{"about"}, "otherapp", config.otherappurl, "see Orvantis' Apps"},
        {{"about"}, "rate", config.rateurl, "Rate and Review App"},
        {toOptions, "fb", config.fbpage, "Like Orvantis' FB Page"},
        {toOptions, "insta", config.ipage, "go to Orvantis's Instagram"},
        {toOptions, "otherapp", config.otherappurl, "see Orvantis' Apps"},
        {toOptions, "rate", config.rateurl, "Rate and Review App"},
    };
    for (const auto& [screen, id, url, purpose] : cases) {
        SCOPED_TRACE(purpose);
        network.online = false;
        device.openedUrls.clear();
        // Each row starts offline from a fresh main menu, so no panel or alert of the row before
        // is in the way.
        restart();
        walk(screen);

        tap(id);
        ASSERT_NE(engine.alerts.current(), nullptr);
        EXPECT_EQ(engine.alerts.current()->message,
                  "Internet connectivity is required to " + purpose);
        walk({"OK"});

        // The same button, without a restart, has to notice that the connection is back.
        network.online = true;
        tap(id);
        EXPECT_THAT(device.openedUrls, ElementsAre(url));
    }
}

TEST_F(Menus, StoreLinksThatTheBuildSwitchesOffLeaveOnlyTheirBars) {
    // Counted while the link is still there; its button accounts for the one picture that is
    // missing later.
    const std::size_t eggs = images("movingimg/eggc.png").size();
    appconfig.showotherapp = appconfig.showratelink = false;
    restart();
    EXPECT_FALSE(find("moregames"));
    EXPECT_THAT(images("movingimg/eggc.png"), SizeIs(eggs - 1));

    walk({"about"});
    EXPECT_FALSE(find("otherapp") || find("rate"));
    EXPECT_THAT(images("skins/button2.png"), SizeIs(3));
}

}  // namespace
}  // namespace pookle
