/*
 * Checks what becomes of a link: an alert, the address of an app, or a web page in its place. The
 * tests set network.online, the schemes the device refuses and the build's flags, then read the
 * device's list of opened addresses and the current alert.
 */
#include "support/configtest.h"

namespace pookle {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using OutsideLinks = ConfigTest;

TEST_F(OutsideLinks, OfflineThereIsOnlyTheCallersAlert) {
    // Nothing has set network.online here, so the fixture's initial state counts as offline.
    links.open(Link::website, "Internet connectivity is required to go on");

    ASSERT_TRUE(engine.alerts.current());
    EXPECT_EQ(engine.alerts.current()->title, "Notification");
    EXPECT_EQ(engine.alerts.current()->message, "Internet connectivity is required to go on");
    EXPECT_THAT(engine.alerts.current()->buttons, ElementsAre("OK"));
    EXPECT_THAT(device.openedUrls, IsEmpty());
}

TEST_F(OutsideLinks, OnlyDeepLinksThatFailFallBackToTheWeb) {
    network.online = true;
    const auto openAll = [this] {
        using enum Link;
        for (const Link link : {fb, insta, twit, website, otherapp, rate}) links.open(link, "");
        // Hands over the list and empties it, so each call returns just the addresses it opened
        // itself, in the order of the links above.
        return std::exchange(device.openedUrls, {});
    };

    EXPECT_THAT(openAll(), ElementsAre(appconfig.fbpage, appconfig.ipage, appconfig.tpage,
                                       appconfig.url, appconfig.otherappurl, appconfig.rateurl));

    // Six links now give four addresses. The first two fall back to their browser pages, while
    // otherapp and rate open nothing and raise no alert.
    device.unhandledSchemes = {"fb", "photos", "market"};
    EXPECT_THAT(openAll(), ElementsAre(appconfig.fbpagebrowser, appconfig.ipagebrowser,
                                       appconfig.tpage, appconfig.url));
    EXPECT_FALSE(engine.alerts.current());
}

TEST_F(OutsideLinks, ABuildWithStorePopupsOpensNoStoreAddress) {
    network.online = true;
    appconfig.runningasNook = true;

    links.openStorePage({.nookAppEAN = "4711"}, "market://other");
    // Both popups are asked for before either is checked. The second has to wait behind the first
    // until pressBack() closes it.
    links.open(Link::rate, "");

    EXPECT_THAT(engine.alerts.current()->message, HasSubstr("4711"));
    pressBack();
    EXPECT_THAT(engine.alerts.current()->message, HasSubstr(appconfig.options.nookAppEAN));
    EXPECT_THAT(device.openedUrls, IsEmpty());
}

TEST(WebHost, ReplacesTheMakersInEveryAddress) {
    // The address ends with a slash, which must appear just once where a path is joined on.
    const AppConfig appconfig("http://127.0.0.1:8080/");
    EXPECT_EQ(appconfig.promotions.url, "http://127.0.0.1:8080/promote/");
    EXPECT_EQ(appconfig.promotions.log_pr, "http://127.0.0.1:8080/asp/logpr.asp?");
    EXPECT_EQ(appconfig.promotions.log_error, "http://127.0.0.1:8080/asp/logerr.asp?");
}

}  // namespace
}  // namespace pookle
