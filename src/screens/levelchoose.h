// The level grid: one mode's levels in pages, with their locks and best scores.
#pragma once

#include <functional>
#include <utility>

#include "screens/screen.h"

namespace pookle {

class LevelChoose final : public Screen {
public:
    enum class Side { left, right };

    struct Ways {
        Action home;
        Action back;
        std::function<void(int levelmode, int levelid)> level;
    };

    LevelChoose(const ScreenContext& screenContext, Ways ways)
        : Screen(screenContext, {.grownScale = 1.2F}), ways_(std::move(ways)) {}

    // Modes count from 1 to 5 and pages from 1 to 3. An open level's box has its number as its id.
    void show(int levelmode, int page, Side from);

private:
    [[nodiscard]] bool takesTouches() const override { return !isLeaving(); }
    void press(Node& control) override;

    void addBoxes(int levelmode, int page);
    void addOpenBox(Vec2 at, int levelmode, int levelid, int score);
    void addPaging(int levelmode, int page);
    void leaveTowards(Side side, Action next);

    Ways ways_;
};

}  // namespace pookle
