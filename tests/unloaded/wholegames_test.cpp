#include <gtest/gtest.h>

#include <set>

#include "autoplay/batch.h"

namespace pookle::autoplay {
namespace {

class EarlierSceneGames : public testing::TestWithParam<SceneKind> {};

TEST_P(EarlierSceneGames, ReachBothEndPanels) {
    // From the first level in its easiest mode to late ones in the hardest.
    std::vector<Plan> plans{{.level = 1, .mode = 1, .scene = GetParam()}};
    for (int level = 11; level <= 60; level += 7) {
        plans.push_back({.level = level, .mode = 5, .scene = GetParam()});
    }

    std::set<Result> results;
    playAll(plans, 1, [&](const Plan& plan, const Outcome& outcome) {
        EXPECT_EQ(outcome.fault, "") << "level " << plan.level;
        results.insert(outcome.result);
    });
    EXPECT_TRUE(results.contains(Result::won));
    EXPECT_TRUE(results.contains(Result::lost));
}

INSTANTIATE_TEST_SUITE_P(Autoplay, EarlierSceneGames,
                         testing::Values(SceneKind::copy, SceneKind::copy2),
                         [](const auto& test) {
                             return test.param == SceneKind::copy ? "copy" : "copy2";
                         });

}  // namespace
}  // namespace pookle::autoplay
