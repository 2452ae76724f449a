// Every screen and panel around the play scene, and the ways that lead from one to another.
#pragma once

#include "play/context.h"
#include "screens/about.h"
#include "screens/choosemain.h"
#include "screens/context.h"
#include "screens/exitdialog.h"
#include "screens/howto.h"
#include "screens/levelchoose.h"
#include "screens/leveloptions.h"
#include "screens/mainscreen.h"

namespace pookle {

// Hand it to the play scene as its `exits`.
class Screens final : public LevelExits {
public:
    explicit Screens(const ScreenContext& context);

    void showMainScreen() override { mainscreen.show(); }
    void showChooseMain() override { choosemain.show(); }
    void showLevelOptions(Handle<Group> settingsbutton) override {
        leveloptions.show(settingsbutton);
    }

    ExitDialog exitdialog;
    About about;
    HowTo howto;
    MainScreen mainscreen;
    ChooseMain choosemain;
    LevelChoose levelchoose;
    LevelOptions leveloptions;
};

}  // namespace pookle
