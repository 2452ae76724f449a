/*
 * Puts a ScAnim on the test stage, lets simulated time pass and judges its motions from where the
 * pictures are, how opaque they are and how far they have turned. The fixture's constructor calls
 * initialize(), so each test begins with the motions set up and has to run the clock before there
 * is anything to see. Movement is judged by comparing snapshots, taken either in watch() or at
 * fixed moments of a hop.
 */
#include "fx/scanim.h"

#include <algorithm>

#include "support/effectstest.h"

namespace pookle {
namespace {

struct Meadow : EffectsTest {
    Meadow() { scanim.initialize(); }

    Handle<Image> image(const std::string& name) { return images("menuscreen/" + name).at(0); }
    // Which of the two groups of motions ran in the next quarter of a minute.
    struct Stirring {
        bool sky;
        bool animals;
        bool operator==(const Stirring&) const = default;
    };
    // Takes one snapshot after two seconds and another fifteen seconds later, so whatever settles
    // early is not counted as stirring. Just these two instants are compared: a motion that came
    // back exactly to its starting values would read as still.
    Stirring watch() {
        run(2s);
        const auto wing = images("movingimg/wing5l.png").at(0);
        const auto animals = [&] {
            return std::tuple(wing->xScale, wing->contentPosition(), image("rabbit1.png")->x);
        };
        const auto sky = [&] {
            return std::tuple(image("sunray.png")->rotation, image("clouds.png")->x);
        };
        const auto before = std::pair(sky(), animals());
        run(15s);
        return {sky() != before.first, animals() != before.second};
    }

    ScAnim scanim{engine, gameconfig, keysound, particles, animate};
    TransitionList transitions{engine.scheduler};
};

TEST_F(Meadow, StaysUnseenUntilItFadesInAndTheRaysAndCreaturesComeLast) {
    run(2500ms);
    for (const auto& picture :
         {"skyblue.jpg", "clouds.png", "ground.png", "logo.png", "flowers.png"}) {
        EXPECT_EQ(image(picture)->parent()->alpha, faint) << picture;
    }
    scanim.fadein(transitions);
    // The rabbit is still faint 999 ms in, and 1001 ms later, at two seconds in all, the fade must
    // be complete. The rays end at 0.7 rather than 1.
    run(999ms);
    EXPECT_EQ(image("rabbit2.png")->alpha, faint);
    run(1001ms);
    for (const auto& layer : root.children()) EXPECT_EQ(layer->alpha, 1);
    EXPECT_EQ(image("rabbit2.png")->alpha, 1);
    EXPECT_EQ(image("sunray.png")->alpha, 0.7F);
}

TEST_F(Meadow, ACreatureHopsLowInTheMiddleAndHighAtTheSidesOutOfASpray) {
    const auto creature = image("rabbit1.png");
    run(1300ms);
    // A round lasts 3000 ms: the creature is seen in the air after 2000 ms and back on the ground,
    // at y = 390, one second later.
    for (int hop = 0; hop < 20; ++hop) {
        run(2000ms);
        const float height = 390 - creature->y;
        const bool central = creature->x >= 100 && creature->x <= 220;
        // Y grows downwards. Between x = 100 and 220 the height must be exactly 110, which is y =
        // 280; elsewhere 140 to 160 will do, y from 230 to 250.
        EXPECT_NEAR(height, central ? 110 : 150, central ? 0 : 10);
        EXPECT_GT(specks(particles, "grasspop1"), 0);
        run(1000ms);
        EXPECT_EQ(creature->y, 390);
    }
}

TEST_F(Meadow, TheLogoStillsTheSkyAndAPauseStillsTheAnimals) {
    scanim.popTitleLogo(LogoDirection::up);
    EXPECT_EQ(watch(), (Stirring{.sky = false, .animals = true}));
    EXPECT_EQ(image("logo.png")->alpha, faint);

    scanim.popTitleLogo(LogoDirection::down);
    // Two pauses are later undone by one resume(), so pauses must not add up.
    scanim.pause();
    scanim.pause();
    EXPECT_EQ(watch(), (Stirring{.sky = true, .animals = false}));
    EXPECT_EQ(image("logo.png")->alpha, 1);
    EXPECT_EQ(mixer.timesPlayed("parrotfly"), 1);

    scanim.resume();
    EXPECT_EQ(watch(), (Stirring{.sky = true, .animals = true}));
}

TEST_F(Meadow, OnceTheCloudsSpanTheScreenTheyNeverLeaveAGap) {
    frameLength = 100ms;
    run(14s);
    const auto copies = images("menuscreen/clouds.png");
    for (int tick = 0; tick < 1500; ++tick) {
        step();
        // The copies may change places, so they are sorted by left edge. With a braced list
        // std::minmax returns values, which outlive the temporary rectangles.
        const auto [left, right] =
            std::minmax({copies.at(0)->contentBounds(), copies.at(1)->contentBounds()},
                        [](Rect a, Rect b) { return a.left < b.left; });
        ASSERT_LE(left.left, 0);
        // One unit of overlap is required: if the left copy ends at 320, the right one starts at
        // 319.
        ASSERT_EQ(left.right, right.left + 1);
        ASSERT_GE(right.right, contentSize.width);
    }
}

}  // namespace
}  // namespace pookle
