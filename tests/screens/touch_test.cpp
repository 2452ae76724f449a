/*
 * Checks how single touches are matched to controls: growth under a finger, cancelling, sliding
 * from one control to another, and two fingers at once. Tests send the phases of a touch one by
 * one, or as a swipe, and then look at where() and at the control's scale.
 */
#include "screens/screenstest.h"

namespace pookle {
namespace {

using Touch = ScreensTest;
// A point on the main menu that no control covers.
constexpr Vec2 nowhere{4, 350};

TEST_F(Touch, AControlGrowsUnderAFingerAndACancelledTouchOnlyUndoesThat) {
    struct Case {
        Steps screen;
        std::string id;
        float grown;
    };
    for (const auto& [screen, id, grown] : std::vector<Case>{{{}, "menu", 1.4F},
                                                             {{"about"}, "mainmenu", 1.4F},
                                                             {{"howto"}, "mainmenu", 1.4F},
                                                             {toChooser, "home", 1.2F},
                                                             {toGrid, "home", 1.2F},
                                                             {toGrid, "1", 1},
                                                             {toOptions, "home", 1.4F}}) {
        restart();
        walk(screen);
        const std::string before = where();
        SCOPED_TRACE(before + " " + id);
        touch(TouchPhase::began, placeOf(id));
        EXPECT_FLOAT_EQ(find(id)->xScale, grown);
        touch(TouchPhase::cancelled, placeOf(id));
        EXPECT_FLOAT_EQ(find(id)->xScale, 1);
        // Gives a screen change that was wrongly begun the time to show.
        run(settleTime);
        EXPECT_EQ(where(), before);
    }
}

TEST_F(Touch, ATouchBelongsToTheControlThatItBeganOn) {
    swipe(nowhere, placeOf("about"));
    EXPECT_EQ(where(), "main");
    // The touch ends on another button, yet the one where it began is the one that opens.
    swipe(placeOf("howto"), placeOf("about"));
    EXPECT_EQ(where(), "main+howto");
}

TEST_F(Touch, OnTheAboutPanelATouchBelongsToTheControlThatItEndsOn) {
    // Without a connection the link would raise an alert instead of opening its address.
    network.online = true;
    walk({"about"});
    swipe(placeOf("insta"), placeOf("twit"));
    EXPECT_THAT(device.openedUrls, testing::ElementsAre(appconfig.tpage));
}

TEST_F(Touch, TwoFingersOpenOnlyOnePanel) {
    // Looked up before a panel opens, so that the button's scale can still be read afterwards.
    const auto howto = find("howto");
    finger(1, TouchPhase::began, placeOf("about"));
    finger(2, TouchPhase::began, placeOf("howto"));
    finger(1, TouchPhase::ended, nowhere);
    finger(2, TouchPhase::ended, nowhere);
    EXPECT_EQ(where(), "main+about");
    EXPECT_FLOAT_EQ(howto->xScale, 1);
}

TEST_F(Touch, APanelThatIsClosedWhileItBouncesGoesStraightUp) {
    tap("about");
    // Early enough that the panel is still bouncing; 190 ms after the tap it must already be far
    // above the screen.
    run(310ms);
    const auto closeIcon = find("mainmenu");
    tap(closeIcon);
    run(190ms);
    EXPECT_LT(closeIcon->contentPosition().y, -400);
}

}  // namespace
}  // namespace pookle
