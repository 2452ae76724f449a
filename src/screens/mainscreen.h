// The main menu, over the living title backdrop.
#pragma once

#include <string>
#include <utility>

#include "screens/screen.h"

namespace pookle {

class MainScreen final : public Screen {
public:
    // `play` runs after the menu has slid out and been freed. The other actions run while it is
    // still up, and `backKey` is skipped once it is leaving.
    struct Ways {
        Action play;
        Action about;
        Action howto;
        Action exit;
        Action backKey;
    };

    MainScreen(const ScreenContext& screenContext, Ways ways)
        : Screen(screenContext, {}), ways_(std::move(ways)) {}

    void show();
    void free() override;

private:
    [[nodiscard]] bool takesTouches() const override;
    // Also handles the closing of the promotion card, which gives the play button its place back.
    void act(Node& control) override;

    void addTopRow();
    void addSocialLink(std::string_view image, std::string caption, Vec2 at,
                       const OutsideLink& link);
    void addCaptions();
    Handle<Group> addCaption(std::string text, float wrapWidth, std::string_view egg, Vec2 eggAt);
    void fadeIn();
    void promote();
    void movePlayButton(float x);

    Ways ways_;
    // Kept because the button moves when the promotion card comes and goes.
    Handle<Image> playButton_;
    OwnedTimer promotionTimer_;
};

}  // namespace pookle
