/*
 * Watches a scrolling menu backdrop through its pictures: how far its four strips move, and how
 * opaque its layers are. The fixture initializes the backdrop before each test, as the tests look
 * pictures up by file name.
 */
#include "unloaded/scanim_parallax.h"

#include "support/effectstest.h"

namespace pookle::unloaded {
namespace {

struct ParallaxBackdrop : EffectsTest {
    ParallaxBackdrop() { backdrop.initialize(); }

    // How far each strip has scrolled, from the nearest to the farthest.
    std::vector<float> scrolled() {
        std::vector<float> distances;
        for (const std::string strip : {"1", "2a", "3a", "4a"}) {
            // Reads the second picture of the strip, whose x falls below zero as it scrolls, hence
            // the sign.
            distances.push_back(-images("menuscreen/paralax" + strip + ".png").at(1)->x);
        }
        return distances;
    }

    ScAnimParallax backdrop{engine, gameconfig, keysound, particles};
};

TEST_F(ParallaxBackdrop, NearerStripsScrollFasterAndOnlyTheLogoStopsThem) {
    backdrop.pause();
    run(1s);
    EXPECT_THAT(scrolled(), testing::ElementsAre(40, 20, 10, 5));
    backdrop.popTitleLogo(LogoDirection::up);
    run(1s);
    backdrop.popTitleLogo(LogoDirection::down);
    run(1s);
    // Three seconds have run but only two count: 40 in the first, none after the logo went up, 40
    // in the third.
    EXPECT_THAT(scrolled(), testing::ElementsAre(80, 40, 20, 10));
    EXPECT_THAT(mixer.played, testing::IsEmpty());
}

TEST_F(ParallaxBackdrop, OnlyTheBackgroundAndTheLogoWaitForTheFade) {
    const auto alphas = [this] {
        std::vector<float> layers;
        for (const std::string picture : {"bg2.jpg", "paralax1.png", "logo.png"}) {
            layers.push_back(images("menuscreen/" + picture).at(0)->parent()->alpha);
        }
        return layers;
    };
    EXPECT_THAT(alphas(), testing::ElementsAre(faint, 1, faint));
    TransitionList transitions{engine.scheduler};
    backdrop.fadein(transitions);
    run(1s);
    EXPECT_THAT(alphas(), testing::Each(1));
}

}  // namespace
}  // namespace pookle::unloaded
