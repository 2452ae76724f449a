// The automatic player in the two earlier scenes.

#include <gtest/gtest.h>

#include "autoplay/batch.h"
#include "play/levels.h"

namespace pookle::autoplay {
namespace {

void expectBothEndPanels(SceneKind scene) {
    // Every seventh level, in turn with no limit to lose by and with a score out of reach.
    LevelList list = levels();
    std::vector<Plan> plans;
    for (int level = 1; level <= std::ssize(list); level += 7) {
        LevelRecord& record = list.at(static_cast<std::size_t>(level - 1));
        record.expires = record.movesleft = noLimit;
        if (level % 2 == 0) {
            record.movesleft = 20;
            record.scorecap = 10'000'000;
        }
        plans.push_back({.level = level, .mode = 4, .scene = scene, .levels = &list});
    }

    playAll(plans, 1, [](const Plan& plan, const Outcome& outcome) {
        EXPECT_EQ(outcome.result, plan.level % 2 == 0 ? Result::lost : Result::won)
            << "level " << plan.level << ": " << outcome.fault;
    });
}

TEST(Autoplay, ReachesBothEndPanelsOfTheOlderScene) {
    expectBothEndPanels(SceneKind::copy);
}

TEST(Autoplay, ReachesBothEndPanelsOfTheLaterScene) {
    expectBothEndPanels(SceneKind::copy2);
}

// These scenes have no options panel of their own, and the live one's does not work on them.
TEST(Autoplay, ChaosInTheEarlierScenesKeepsOffTheOptionsPanel) {
    std::vector<Plan> plans;
    for (const SceneKind scene : {SceneKind::copy, SceneKind::copy2}) {
        for (const std::uint64_t seed : {1, 2, 3}) {
            plans.push_back({.level = 13, .mode = 5, .seed = seed, .chaos = true, .scene = scene});
        }
    }
    playAll(plans, 3, [](const Plan& plan, const Outcome& outcome) {
        EXPECT_NE(outcome.result, Result::broken) << "seed " << plan.seed << ": " << outcome.fault;
    });
}

}  // namespace
}  // namespace pookle::autoplay
