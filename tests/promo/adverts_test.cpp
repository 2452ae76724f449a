// Adverts from the facade down to the screen, with the game's own plugin.
#include "promo/xad.h"
#include "support/configtest.h"

namespace pookle {
namespace {

class AdvertsTest : public ConfigTest {
protected:
    // A load succeeds only while its picture is among the documents, which is how a test makes one
    // fail.
    AdvertsTest() {
        files.documents = {{"adverts/interstitial.png", "picture"},
                           {"adverts/banner.png", "picture"},
                           {"adverts/appOpen.png", "picture"}};
    }

    void start() {
        // The network's start is reported in a later step, so calls made straight after init()
        // come too early.
        xad.init();
        step();
    }
    void prepare() {
        xad.Prepare();
        step();
    }
    // An interstitial is recognised by its close button.
    [[nodiscard]] bool covered() const { return static_cast<bool>(find("closeadvert")); }

    AdKeys& adkeys = appconfig.adkeys;
    Xad xad{engine, gameconfig};
};

TEST_F(AdvertsTest, APreparedInterstitialShowsAtOnceAndIsLoadedAgainAfterItCloses) {
    start();
    // The second round shows that a closed advert leaves a state from which prepare() can load
    // again.
    for (int level = 0; level < 2; ++level) {
        prepare();
        xad.Show();
        ASSERT_TRUE(covered());
        EXPECT_EQ(adkeys.interstitial_state, AdState::visible);
        tap("closeadvert");
        run(3s);
        EXPECT_EQ(adkeys.interstitial_state, AdState::closed);
        EXPECT_THAT(pictures(), testing::IsEmpty());
    }
}

TEST_F(AdvertsTest, AnUnpreparedInterstitialShowsAfterTheWaitAndOnlyOnce) {
    start();
    xad.Show();
    EXPECT_EQ(adkeys.interstitial_state, AdState::loading);
    // A second Show() during the wait must not queue a second advert. The wait is 2500 ms: nothing
    // at 2499, the advert one millisecond later, and after closing it nothing more within three
    // seconds.
    xad.Show();
    run(2499ms);
    EXPECT_FALSE(covered());
    run(1ms);
    tap("closeadvert");
    run(3s);
    EXPECT_FALSE(covered());
}

TEST_F(AdvertsTest, AFailedLoadShowsNothingAndIsTriedAgain) {
    // Takes the pictures away but keeps them, so that the second half can put them back and load
    // from the failed state.
    const auto adverts = std::exchange(files.documents, {});
    start();
    xad.Show();
    run(3s);
    EXPECT_EQ(adkeys.interstitial_state, AdState::failed);
    EXPECT_FALSE(covered());

    files.documents = adverts;
    prepare();
    EXPECT_EQ(adkeys.interstitial_state, AdState::loaded);
}

TEST_F(AdvertsTest, TheGameBeneathAnInterstitialGetsNoTouchNoKeyAndNoTime) {
    int disturbances = 0;
    const Hold keys = engine.input.onBackKey([&] { ++disturbances; });
    start();
    prepare();
    xad.Show();
    // This rectangle fills the whole content area and counts each touch that gets through,
    // although it is added after the advert is up.
    engine.stage.root().addRect(contentSize, white, contentCentre)->onTouch =
        [&](const TouchEvent&) { return ++disturbances > 0; };
    // A one-second timer that outlives a whole minute under the advert proves that the game's time
    // stands still.
    const Timer clock = engine.after(1s, [] {});

    tap(contentCentre);
    run(1min);
    EXPECT_TRUE(covered());
    // The first press only closes the advert and must not reach the game's own key handler. Once
    // time runs again the timer expires, and the second press is the single disturbance counted.
    pressBack();
    EXPECT_FALSE(covered());
    EXPECT_EQ(disturbances, 0);
    EXPECT_TRUE(clock.exists());

    run(1s);
    pressBack();
    EXPECT_FALSE(clock.exists());
    EXPECT_EQ(disturbances, 1);
}

TEST_F(AdvertsTest, NothingHappensUnlessTheNetworkHasStarted) {
    const AppConfig defaults = appconfig;
    const std::vector<Action> hindrances{
        [&] { adkeys.appid = ""; }, [&] { appconfig.adprovider = "another"; },
        [] {},  // The plugin's start is still to be reported.
    };
    for (const Action& hinder : hindrances) {
        // Assigning in place undoes the previous hindrance and keeps the adkeys reference valid.
        appconfig = defaults;
        hinder();
        Xad hindered(engine, gameconfig);
        hindered.init();
        hindered.Prepare();
        hindered.Show();
        hindered.ShowAd("interstitial");
        run(3s);
        EXPECT_EQ(adkeys.interstitial_state, AdState::closed);
    }
    // In the last round the start did get reported during the three seconds, so the advert stayed
    // closed because the calls came before it, not because the network never came up.
    EXPECT_EQ(adkeys.state, AdNetworkState::active);
}

TEST_F(AdvertsTest, ABannerStaysUntilItIsHidden) {
    adkeys.adtoshow = AdSelection::banner;
    start();
    // The second visit finds the banner still up and must leave exactly one, not stack another on
    // top.
    for (int visit = 0; visit < 2; ++visit) {
        xad.Prepare();
        xad.Show();
        run(3s);
        EXPECT_THAT(pictures(), testing::ElementsAre(testing::HasSubstr("banner.png")));
    }
    xad.HideBanner();
    EXPECT_EQ(adkeys.banner_state, AdState::closed);
    EXPECT_THAT(pictures(), testing::IsEmpty());
}

TEST_F(AdvertsTest, AKindIsLoadedOnlyWithAUnitId) {
    start();
    xad.LoadAndShow("appOpen");
    xad.LoadAndShow("unheard of");
    run(3s);
    // The picture for appOpen exists, yet the load is still pending after three seconds because
    // the kind has no unit id. The unknown kind is passed over without effect.
    EXPECT_EQ(adkeys.appOpen_state, AdState::loading);
    xad.ShowAd("appOpen");
    EXPECT_EQ(adkeys.appOpen_state, AdState::visible);
    EXPECT_FALSE(covered());

    // With an id borrowed from the interstitial, the same kind loads within one step.
    adkeys.appOpen_id = adkeys.interstitial_id;
    xad.LoadAdCheck("appOpen");
    step();
    EXPECT_EQ(adkeys.appOpen_state, AdState::loaded);
}

}  // namespace
}  // namespace pookle
