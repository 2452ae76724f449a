/*
 * Builds the screens and panels and joins them: each gets its ways out as actions that call
 * another member's show, display or answer method. The screens therefore need not know one
 * another.
 */
#include "screens/screens.h"

#include "play/level.h"

namespace pookle {

// Several actions name members that are built later, such as `choosemain` inside `mainscreen`.
// That holds because a lambda reads the member when it runs, so none may run during construction.
// The `level` action refers to `context.level` directly, which must outlive these screens.
Screens::Screens(const ScreenContext& context)
    : exitdialog(context),
      about(context),
      howto(context),
      mainscreen(context, {.play = [this] { choosemain.show(); },
                           .about = [this] { about.display(); },
                           .howto = [this] { howto.show(); },
                           .exit = [this] { exitdialog.show(); },
                           .backKey = [this] { exitdialog.answerBackKey(); }}),
      choosemain(
          context,
          {.home = [this] { mainscreen.show(); },
           .mode = [this](int mode) { levelchoose.show(mode, 1, LevelChoose::Side::right); }}),
      levelchoose(context, {.home = [this] { mainscreen.show(); },
                            .back = [this] { choosemain.show(); },
                            .level = [&level = context.level](
                                         int mode, int id) { level.jumpstart(mode, id); }}),
      leveloptions(context, {.home = [this] { mainscreen.show(); },
                             .modes = [this] { choosemain.show(); }}) {}

}  // namespace pookle
