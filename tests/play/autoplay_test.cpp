// Whole games: the scene keeps its promises on the real levels and on crowded ones.

#include <gtest/gtest.h>

#include "autoplay/batch.h"
#include "crowdedlevel.h"
#include "play/levels.h"
#include "play/rules/modes.h"

namespace pookle::autoplay {
namespace {

// Each slice is a test of its own, so that they can run side by side.
constexpr int slices = 6;

class WholeGames : public testing::TestWithParam<int> {};

TEST_P(WholeGames, EveryLevelCanBePlayed) {
    std::vector<Plan> plans;
    for (int level = GetParam() + 1; level <= std::ssize(levels()); level += slices) {
        plans.push_back({.level = level, .mode = level % modeCount + 1});
    }
    playAll(plans, 1, [](const Plan& plan, const Outcome& outcome) {
        EXPECT_TRUE(outcome.result == Result::won || outcome.result == Result::lost)
            << "level " << plan.level << ": " << outcome.fault;
    });
}

TEST_P(WholeGames, CrowdedBoardsBreakNoPromise) {
    constexpr int games = 10;
    for (int game = 0; game < games; ++game) {
        const auto seed = static_cast<std::uint64_t>(GetParam() * games + game);
        EXPECT_EQ(playCrowdedLevel(seed).fault, "") << "seed " << seed;
    }
}

INSTANTIATE_TEST_SUITE_P(Autoplay, WholeGames, testing::Range(0, slices));

TEST(Autoplay, TheSeedAloneDecidesAGame) {
    const Plan calm{.level = 2, .mode = 3, .seed = 7};
    const Plan wild{.level = 2, .mode = 3, .seed = 7, .chaos = true};
    const Plan other{.level = 2, .mode = 3, .seed = 8};
    std::vector<Outcome> outcomes;
    playAll({calm, wild, other, calm, wild}, 3,
            [&](const Plan&, const Outcome& outcome) { outcomes.push_back(outcome); });

    EXPECT_EQ(outcomes[0], outcomes[3]);
    EXPECT_EQ(outcomes[1], outcomes[4]);
    EXPECT_NE(outcomes[0], outcomes[1]);
    EXPECT_NE(outcomes[0], outcomes[2]);
}

}  // namespace
}  // namespace pookle::autoplay
