// What the player gets of a promotion: when it is offered, its card, and the new-version alert.
#include "promo/promotions.h"

#include "promo/samples.h"
#include "support/configtest.h"

namespace pookle {
namespace {

using nlohmann::json;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Runs the promotions on a scripted network that is online from the start. Tests fetch an entry
// with a few changed members, then host its card as a screen would or ask whether it may be shown.
class PromotionsTest : public ConfigTest {
protected:
    PromotionsTest() { network.online = true; }

    void fetchFile(const std::string& body) {
        network.serve(settings.url + settings.promotefile + ".txt", body);
        // The picture is served every time, so a test gets an image card just by changing
        // show_image.
        network.serve(settings.url + "moles.png", "picture");
        promotions.refresh();
        // Returns when the fetch has ended, whether it succeeded or failed.
        runUntil([&] { return !settings.initiating; }, 1s);
    }
    void fetch(const json& changes = json::object()) {
        fetchFile(json{{settings.key, promotionEntry(changes)}}.dump());
    }

    // As a screen hosts it.
    Handle<Group> showCard(Vec2 at = contentCentre) {
        const auto card = promotions.parseObj(host, at, [](const TouchEvent& event) {
            // The action runs as a temporary of its own, because the close icon's action removes
            // the very card that its target belongs to.
            if (event.phase == TouchPhase::ended) Action(event.target->exec)();
            return true;
        });
        // Full size is set at once, so bounds and taps do not depend on the scale the card starts
        // with. There is no card when parseObj() refuses.
        if (card) card->setScale(1);
        return card;
    }

    [[nodiscard]] auto sentTo(const std::string& log) const {
        // Compares only the start of each URL, since the query after it differs from call to call.
        return std::ranges::count_if(network.requested,
                                     [&](const std::string& url) { return url.starts_with(log); });
    }

    PromotionSettings& settings = appconfig.promotions;
    Promotions promotions{engine, gameconfig, links};
    Handle<Group> host = engine.stage.root().addGroup();
};

TEST_F(PromotionsTest, ARefreshWithdrawsTheCardUntilAFetchSucceeds) {
    fetch();
    network.online = false;
    promotions.refresh();
    // Without a connection no fetch begins, but the card is withdrawn all the same.
    EXPECT_FALSE(settings.initiating);
    EXPECT_FALSE(promotions.showInMainScreen());

    network.online = true;
    fetchFile("broken");
    EXPECT_FALSE(promotions.showInMainScreen());
    // The broken answer does not wipe the data of the last good fetch; it is merely no longer
    // offered.
    EXPECT_NE(gameconfig.returnPromotion(), nullptr);

    fetch();
    EXPECT_TRUE(promotions.showInMainScreen());
}

TEST_F(PromotionsTest, NeitherProbesNorFetchesWhileAFetchIsUnderWay) {
    promotions.refresh();
    promotions.refresh();
    // The second refresh() must stop before the connection probe, not just before the request.
    EXPECT_EQ(network.probes, 1);
    EXPECT_EQ(network.requested.size(), 1U);
}

TEST_F(PromotionsTest, LogsOnlyTheFirstOfSeveralFailuresAndOnlyWhenSwitchedOn) {
    fetchFile("broken");
    EXPECT_EQ(sentTo(settings.log_error), 0);

    settings.logerror = true;
    // A good fetch makes the log ready again. Of the two failures that follow, only the first is
    // sent, so the total rises by one a round.
    for (const int logged : {1, 2}) {
        fetch();
        fetchFile("broken");
        fetchFile("broken");
        EXPECT_EQ(sentTo(settings.log_error), logged);
    }
}

TEST_F(PromotionsTest, ASwitchIsOnOnlyForACapitalT) {
    // Lower case, longer words, a real true, a number and a list all count as off. The end-level
    // switch is read separately and stays on.
    for (const json& off : json::parse(R"(["F", "t", "true", true, 1, ["T"]])")) {
        fetch({{"show_mainscreen", off}});
        EXPECT_FALSE(promotions.showInMainScreen()) << off;
        EXPECT_TRUE(promotions.showInEndlevelChoose());
    }
    // With show_endlevel off, showInEndlevel() is false too, whatever the level count says.
    fetch({{"show_endlevel", "F"}});
    EXPECT_FALSE(promotions.showInEndlevelChoose());
    EXPECT_FALSE(promotions.showInEndlevel());
}

TEST_F(PromotionsTest, ShowsAfterEveryNthLevelAndNeverDividesByZero) {
    appconfig.levelstarts = 6;
    // With six level starts, 3 and "2" divide evenly and show the card, while 4 leaves a remainder
    // of 2. Zero, a word and a boolean give no usable interval and show nothing; zero has to be
    // caught before the remainder is taken.
    const std::vector<std::pair<json, bool>> cases{{3, true},  {"2", true},      {4, false},
                                                   {0, false}, {"often", false}, {true, false}};
    for (const auto& [every, shown] : cases) {
        fetch({{"show_endlevel_every", every}});
        EXPECT_EQ(promotions.showInEndlevel(), shown) << every;
    }
}

TEST_F(PromotionsTest, AnImageCardNeedsItsPicture) {
    fetch({{"show_image", "T"}, {"ribbon", "sale"}});
    showCard();
    EXPECT_THAT(pictures(), ElementsAre(HasSubstr("moles.png"), "promoteframe.png",
                                        "promote_sale.png", "skins/exit.png"));
    EXPECT_THAT(texts(), IsEmpty());

    host->clear();
    // An empty file stands for a picture that cannot be used. No card may come back, and no
    // half-built group may stay in the host.
    files.documents["moles.png"] = "";
    EXPECT_FALSE(showCard());
    EXPECT_EQ(host->numChildren(), 0U);
}

TEST_F(PromotionsTest, ATextCardKnowsOnlyFourRibbons) {
    // Ribbon names are matched by case, so "NEW" gives a card without a ribbon picture. A numeric
    // title is shown as its digits.
    fetch({{"ribbon", "NEW"}, {"title", 2048}});
    showCard();
    EXPECT_THAT(texts(), ElementsAre("2048", "Dig in!"));
    EXPECT_THAT(pictures(), ElementsAre("promoteframe.png", "skins/exit.png"));
}

TEST_F(PromotionsTest, EndlessTextsStayOnTheCardAndEndOnAWholeCharacter) {
    // Each € takes three bytes in UTF-8, so a cut by bytes could land inside a character.
    std::string endless;
    while (endless.size() < 100'000) endless += "€€€ €€\n";
    fetch({{"title", endless}, {"pitch", endless}});
    showCard();
    const Rect frame = images("promoteframe.png").at(0)->contentBounds();
    ASSERT_EQ(texts().size(), 2U);
    for (const std::string& text : texts()) {
        EXPECT_THAT(text, testing::StartsWith("€€€"));
        // dump() throws on invalid UTF-8, which makes it a check that the shortened text ends on a
        // whole character.
        EXPECT_NO_THROW(json(text).dump());
        const Rect box = findText(text)->contentBounds();
        // Two opposite corners inside the frame mean that the whole text box is inside.
        EXPECT_TRUE(frame.contains({box.left, box.top}) && frame.contains({box.right, box.bottom}));
    }
}

TEST_F(PromotionsTest, TheCloseIconRemovesItsOwnCardOnly) {
    fetch();
    const auto first = showCard({160, 100});
    const auto second = showCard({160, 300});
    // Both cards carry an icon of this name, and the tap lands on that of the later card. The tap
    // must not count as one on the promotion as well, so no link opens.
    tap("closepromote");
    EXPECT_TRUE(first);
    EXPECT_FALSE(second);
    EXPECT_THAT(device.openedUrls, IsEmpty());
}

TEST_F(PromotionsTest, ATapLogsAndOpensWhatIsHeldAtThatMoment) {
    fetch();
    const auto card = showCard();
    tap("promote");
    // The card stays on screen while the data behind it changes. The second tap must follow the
    // new link and, with log_view off, add no log entry, which leaves the count at 1.
    fetch({{"appid", "https://newer.example/"}, {"log_view", "F"}});
    tap("promote");
    EXPECT_THAT(device.openedUrls,
                ElementsAre("market://details?id=moles", "https://newer.example/"));
    EXPECT_EQ(sentTo(settings.log_pr), 1);
    EXPECT_TRUE(card);
}

TEST_F(PromotionsTest, ATapWithoutAConnectionOnlySaysSo) {
    fetch();
    showCard();
    // The connection is checked at the tap, not when the card is built, so a card shown while
    // online can still be refused.
    network.online = false;
    tap("promote");
    EXPECT_TRUE(findText("Internet connectivity is required to open App Store"));
    EXPECT_EQ(sentTo(settings.log_pr), 0);
    EXPECT_THAT(device.openedUrls, IsEmpty());
}

TEST_F(PromotionsTest, TheServerCannotOpenLocalFiles) {
    // The list mixes the file scheme in odd letter case or after a space, bare paths, something
    // that looks like an option, a relative path with a colon, a web link with a second link after
    // a line break, and a plain number. None may reach the device.
    for (const char* link : {"file:///etc/passwd", "FiLe:/bin/sh", "/usr/bin/env", "--help", "",
                             "./a:b", " file:///x", "https://a.example/\nfile:///x", "12345"}) {
        fetch({{"appid", link}});
        showCard();
        tap("promote");
    }
    EXPECT_THAT(device.openedUrls, IsEmpty());

    // The number from the last round is still held, so this tap needs no new fetch.
    appconfig.runningasNook = true;
    tap("promote");
    EXPECT_TRUE(shows("12345")) << "a product number is no link, but the store's pop-up takes it";
}

TEST_F(PromotionsTest, AnnouncesOnlyANumericallyNewerVersion) {
    // 3.0 is not newer but 3.01 is. Values compare as numbers: as text, "10" would sort before
    // "3.0". Anything that is not wholly a finite number, such as "v4.0", "4.0.1" or "inf",
    // announces nothing.
    const std::vector<std::pair<json, bool>> cases{
        {"3.0", false},  {"3.01", true}, {3.1, true},      {"10", true}, {"2.99", false},
        {"v4.0", false}, {"inf", false}, {"4.0.1", false}, {true, false}};
    for (const auto& [version, announced] : cases) {
        fetch({{"appversion", version}});
        promotions.versionUpdate();
        EXPECT_EQ(engine.alerts.current() != nullptr, announced) << version;
        // Closes the alert, or the next round would find this one still current.
        if (announced) tap("Update later");
    }
    // Version 4 would be announced, so only the switch keeps it quiet.
    fetch({{"appversion", 4}, {"nag_version_update", "F"}});
    promotions.versionUpdate();
    EXPECT_EQ(engine.alerts.current(), nullptr);
    EXPECT_THAT(device.openedUrls, IsEmpty());
}

TEST_F(PromotionsTest, UpdateNowLeadsToTheGamesStorePage) {
    // The store page is derived from the rating link: reviewapp becomes navigate and the appid
    // stays.
    appconfig.rateurl = "zune:reviewapp?appid=7";
    fetch({{"appversion", 4}, {"update_txt", "More eggs!"}});
    promotions.versionUpdate();
    EXPECT_TRUE(findText("Pookle Hops 2 - New Version Available"));
    // The server's text is joined straight onto the fixed sentence, with no space between.
    EXPECT_TRUE(shows("update your version.More eggs!"));
    tap("Update now");
    EXPECT_THAT(device.openedUrls, ElementsAre("zune:navigate?appid=7"));

    // The alert needs only the data already held, so it still appears offline. Its button then
    // gives a message, and the count stays at the one link opened before.
    network.online = false;
    promotions.versionUpdate();
    tap("Update now");
    EXPECT_TRUE(findText("Internet connectivity is required to view App Store."));
    EXPECT_EQ(device.openedUrls.size(), 1U);
}

}  // namespace
}  // namespace pookle
