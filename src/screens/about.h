// The About panel: the game's version, its maker and the ways to reach them.
#pragma once

#include "screens/panel.h"

namespace pookle {

class About final : public Panel {
public:
    explicit About(const ScreenContext& screenContext) : Panel(screenContext, {.focus = false}) {}

    void display();

private:
    void addLines();
    void addIcons();
    void dismiss();
};

}  // namespace pookle
