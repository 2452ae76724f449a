// The game at its main menu, and the ways in which a player gets from there to each screen.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "promo/samples.h"
#include "support/gametest.h"

namespace pookle {

// Steps are the ids of controls to tap, or this one for the back key.
using Steps = std::vector<std::string>;
inline const std::string backKey = "<back>";

inline const Steps toChooser{"menu"};
inline const Steps toGrid{"menu", "levelchoose"};  // The topmost mode box is Expert's.
inline const Steps toLevel{"menu", "levelchoose", "1", "objective_close"};
inline const Steps toOptions{"menu", "levelchoose", "1", "objective_close", "settings"};

class ScreensTest : public GameTest {
public:
    // Longer than any slide or drop, and shorter than the wait for the main menu's card.
    static constexpr Duration settleTime = 2s;

    explicit ScreensTest(const HeadlessOptions& machine = {}) : GameTest(machine) { restart(); }

    void restart() {
        for (Screen* screen : allScreens()) screen->free();
        screens.exitdialog.out();
        game.level.free();
        screens.showMainScreen();
        run(settleTime);
    }

    void walk(const Steps& steps) {
        for (const std::string& step : steps) {
            if (step == backKey) {
                EXPECT_TRUE(pressBack());
            } else {
                tap(step);
            }
            run(settleTime);
        }
    }

    // Everything that is up, from the lowest to the topmost, as "main+about".
    [[nodiscard]] std::string where() {
        std::string names;
        const auto add = [&](bool up, std::string_view name) {
            if (up) names.append(names.empty() ? "" : "+").append(name);
        };
        add(screens.mainscreen.isUp(), "main");
        add(screens.choosemain.isUp(), "modes");
        add(screens.levelchoose.isUp(), "grid");
        add(status() != Status::none, "level");
        add(screens.leveloptions.isUp(), "options");
        add(screens.about.isUp(), "about");
        add(screens.howto.isUp(), "howto");
        add(shows("Quit Please"), "quit");
        return names;
    }

    [[nodiscard]] Status status() { return game.level.getlevelstatus().status; }
    [[nodiscard]] Vec2 placeOf(std::string_view id) { return find(id)->contentBounds().centre(); }

    void finger(int number, TouchPhase phase, Vec2 point) {
        engine.input.touch({.phase = phase, .position = point, .finger = number});
    }

    // From now on every fetch brings this promotion; the main menu opens anew and fetches it.
    void promote(const nlohmann::json& changes = nlohmann::json::object()) {
        const PromotionSettings& settings = appconfig.promotions;
        network.online = true;
        network.serve(settings.url + settings.promotefile + ".txt",
                      nlohmann::json{{settings.key, promotionEntry(changes)}}.dump());
        restart();
    }

    Screens& screens = game.screens;

private:
    std::vector<Screen*> allScreens() {
        return {&screens.mainscreen,   &screens.choosemain, &screens.levelchoose,
                &screens.leveloptions, &screens.about,      &screens.howto};
    }
};

}  // namespace pookle
