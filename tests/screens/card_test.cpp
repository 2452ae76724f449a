/*
 * Checks when the promotion card and the version alert appear, and how the card behaves on other
 * screens. promote() serves a sample entry and reopens the main menu, so settleTime has already
 * passed when it returns.
 */
#include "screens/screenstest.h"

namespace pookle {
namespace {

using Card = ScreensTest;

TEST_F(Card, ComesToTheMainMenuAfterFiveSecondsAndPushesPlayAside) {
    promote();
    // With the two seconds that promote() has run, this stops 1 ms short of the fifth second.
    run(5s - settleTime - 1ms);
    EXPECT_FALSE(find("promote"));
    run(1s);
    EXPECT_TRUE(find("promote"));
    EXPECT_FLOAT_EQ(find("menu")->x, 260);

    walk({"closepromote"});
    EXPECT_FALSE(find("promote"));
    EXPECT_FLOAT_EQ(find("menu")->x, 160);
}

TEST_F(Card, ANewVersionIsAnnouncedOnlyToThoseWhoStay) {
    promote({{"appversion", "3.1"}});
    walk(toChooser);
    // The chooser replaced the main menu before the five seconds were over, so the newer 3.1 must
    // stay unannounced here.
    run(5s);
    EXPECT_EQ(engine.alerts.current(), nullptr);
    walk({"home"});
    run(5s);
    EXPECT_NE(engine.alerts.current(), nullptr);
}

TEST_F(Card, OpensTheStoreAndClosesOnEveryOtherHost) {
    const std::vector<std::pair<Steps, Vec2>> hosts{{{"about"}, {160, 320}},
                                                    {toChooser, {160, 433}},
                                                    {toGrid, {165, 433}},
                                                    {toOptions, {160, 440}}};
    for (const auto& [screen, place] : hosts) {
        promote();
        walk(screen);
        SCOPED_TRACE(where());
        device.openedUrls.clear();
        EXPECT_EQ(find("promote")->contentPosition(), place);

        tap("promote");
        EXPECT_THAT(device.openedUrls, testing::ElementsAre("market://details?id=moles"));
        tap("closepromote");
        EXPECT_FALSE(find("promote"));
    }
}

}  // namespace
}  // namespace pookle
