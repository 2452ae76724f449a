#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "support/realgame.h"

namespace pookle {
namespace {

// A patch of colour that only one screen has in its place.
struct Landmark {
    Color color;
    Rect area;

    bool operator()(const Screenshot& screen) const {
        return screen.shareOf(color, area, 0.18F) > 0.15F;
    }
};

constexpr Landmark exitIcon{{0.85F, 0.12F, 0.15F}, {11, 11, 31, 31}};
constexpr Landmark backArrow{{0.35F, 0.75F, 0.18F}, {17, 17, 47, 47}};
constexpr Landmark homeButton{{1, 0.55F, 0.15F}, {140, 335, 180, 375}};
constexpr Landmark objectivesPaper{{1, 0.96F, 0.86F}, {100, 390, 130, 400}};

TEST(RealMenus, TheMouseLeadsFromTheMainMenuIntoALevel) {
    RealGame game;
    const auto tapOn = [&](const Landmark& screen, Vec2 point) {
        const bool shown = game.comesToShow(screen);
        game.tap(point);
        return shown;
    };
    ASSERT_TRUE(tapOn(exitIcon, {160, 220})) << game.process().errors();
    ASSERT_TRUE(tapOn(backArrow, {160, 215}));
    ASSERT_TRUE(tapOn(homeButton, {49, 103}));
    ASSERT_TRUE(game.comesToShow(objectivesPaper));

    // Only a level has the options panel, and only that has the switch for the hints.
    game.pressBack();
    EXPECT_TRUE(eventually([&] {
        game.tap({187, 303});
        const auto settings = contentsOf(game.documents() / "settings.json");
        return nlohmann::json::parse(settings).at("hintstate") == "off";
    }));
    EXPECT_EQ(game.process().stop(), 0) << game.process().errors();
}

}  // namespace
}  // namespace pookle
