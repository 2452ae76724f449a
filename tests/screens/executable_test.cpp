#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "support/realgame.h"

namespace pookle {
namespace {

TEST(RealMenus, TheMouseLeadsFromTheMainMenuIntoALevel) {
    RealGame game;
    ASSERT_TRUE(game.tapOn(landmarks::mainMenu, {160, 220})) << game.process().errors();
    ASSERT_TRUE(game.tapOn(landmarks::modes, {160, 215}));
    ASSERT_TRUE(game.tapOn(landmarks::levelGrid, {49, 103}));
    ASSERT_TRUE(game.comesToShow(landmarks::objectives));

    // Only a level has the options panel, and only that has the switch for the hints. The back key
    // opens the panel, once the level is ready for it, and does nothing while it is up.
    EXPECT_TRUE(eventually([&] {
        game.pressBack();
        game.tap({187, 303});
        const auto settings = contentsOf(game.documents() / "settings.json");
        return nlohmann::json::parse(settings).at("hintstate") == "off";
    }));
    EXPECT_EQ(game.process().stop(), 0) << game.process().errors();
}

}  // namespace
}  // namespace pookle
