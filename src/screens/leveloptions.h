// The options panel, which pauses a level: its exits, the four settings and some links.
#pragma once

#include <utility>

#include "screens/panel.h"

namespace pookle {

class LevelOptions final : public Panel {
public:
    struct Ways {
        Action home;
        Action modes;
    };

    LevelOptions(const ScreenContext& screenContext, Ways ways)
        : Panel(screenContext, {.clicks = false}), ways_(std::move(ways)) {}

    // The settings button is dimmed for as long as the panel is up.
    void show(Handle<Group> settingsbutton);

private:
    [[nodiscard]] bool takesTouches() const override { return !isLeaving(); }

    void addExits();
    void addSocialLinks();
    void addToggles();
    void addLabel(const char* text, Vec2 icon, float wrapWidth);

    Transition close();
    void resume();
    void leaveLevel(Action next);

    Ways ways_;
    Handle<Group> settingsbutton_;
    OwnedTimer exitTimer_;
};

}  // namespace pookle
