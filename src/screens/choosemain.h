// The mode chooser, between the main menu and the level grid.
#pragma once

#include <functional>
#include <utility>

#include "screens/screen.h"

namespace pookle {

// A forward declaration is enough here, since addModeBox() takes it by reference; code that reads
// its members needs screens/modes.h.
struct ModeLook;

class ChooseMain final : public Screen {
public:
    struct Ways {
        Action home;
        std::function<void(int levelmode)> mode;
    };

    ChooseMain(const ScreenContext& screenContext, Ways ways)
        : Screen(screenContext, {.grownScale = 1.2F}), ways_(std::move(ways)) {}

    void show();

private:
    void press(Node& control) override;
    void release(Node& control) override;

    void addModeBox(int levelmode, const ModeLook& look);
    void zoomIn(Node& object);
    [[nodiscard]] Action leavingFor(Action next);

    // Moved in by the constructor, so the screen owns its callables and the caller's need not
    // outlive it.
    Ways ways_;
};

}  // namespace pookle
