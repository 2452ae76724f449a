#include <array>

#include "screens/screenstest.h"

namespace pookle {
namespace {

// Two restless fingers and the back key, mostly on controls and often in the middle of a slide.
class Monkey : public ScreensTest, public testing::WithParamInterface<std::uint64_t> {
public:
    Monkey() : ScreensTest({.seed = GetParam()}) {}

    void fidget() {
        const int hand = whim_.upTo(2);
        const Vec2 point = target();
        switch (whim_.upTo(12)) {
            case 1: pressBack(); break;
            case 2: finger(hand, TouchPhase::began, point); break;
            case 3: finger(hand, TouchPhase::ended, point); break;
            case 4: finger(hand, TouchPhase::cancelled, point); break;
            default: tap(point);
        }
        run(whim_.millis(whim_.pick(std::array{1, 60, 250, 900})));
    }

    // Takes the way out of whatever is on top; false at the bare main menu.
    bool stepBack() {
        run(settleTime);
        const bool alert = engine.alerts.current() != nullptr;
        if (!alert && where() == "main") return false;
        if (!alert && find("home")) {
            tap("home");
        } else {
            pressBack();
        }
        return true;
    }

private:
    Vec2 target() {
        auto controls = visible();
        std::erase_if(controls, [](const auto& node) { return node->id.empty(); });
        if (controls.empty() || whim_.upTo(5) == 1)
            return {whim_.amount(0, 320), whim_.amount(0, 480)};
        return whim_.pick(controls)->contentBounds().centre();
    }

    Random whim_{GetParam()};
};

TEST_P(Monkey, AlwaysGetsBackToAWorkingMainMenu) {
    const std::array possible{"main",  "main+about", "main+howto", "main+quit",
                              "modes", "grid",       "level",      "level+options"};
    const std::array starts{Steps{}, toGrid, toLevel, toOptions};
    if (GetParam() % 2 == 0) promote();

    for (const Steps& start : starts) {
        walk(start);
        for (int i = 0; i < 120; ++i) {
            fidget();
            ASSERT_THAT(where(), testing::AnyOfArray(possible));
            ASSERT_EQ(appconfig.modaled, where().starts_with("main+"));
        }
        for (int tries = 0; stepBack(); ++tries) ASSERT_LT(tries, 20) << "stuck in " << where();

        run(6s);  // A card that is just arriving covers the Play button.
        walk({"menu"});
        ASSERT_EQ(where(), "modes");
        walk({backKey});
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, Monkey, testing::Range<std::uint64_t>(1, 9));

}  // namespace
}  // namespace pookle
