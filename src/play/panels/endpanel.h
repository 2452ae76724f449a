// What the game-over and level-complete panels share: their frame and their row of buttons.
#pragma once

#include <functional>

#include "play/board/playfield.h"

namespace pookle {

// The ways out of a level. Each ends the scene from which it is called.
struct SceneExits {
    std::function<void(int levelmode, int levelid)> jumpstart;
    Action toMainScreen;
    Action toChooseMain;
};

class EndPanel {
public:
    EndPanel(Playfield& field, SceneExits exits) : field_(field), exits_(std::move(exits)) {}

    // Darkens the level and drops an empty box in.
    Group& open(std::string_view image, Size size, float y);
    void addButtons(const ButtonRowLook& row, bool offerNextLevel);

    void showgameover(std::string_view message);

private:
    [[nodiscard]] Action leavingFor(Action destination);
    void slideoutlevel(const Action& destination);

    Playfield& field_;
    SceneExits exits_;
    Transition dropping_;
};

}  // namespace pookle
