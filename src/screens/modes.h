// The five difficulty modes, as the menus name them.
#pragma once

#include <array>

namespace pookle {

struct ModeLook {
    const char* name;   // On its box in the mode chooser.
    const char* title;  // Above its level grid.
    const char* subline;
    const char* egg;
};

// The first is mode 1.
inline constexpr std::array<ModeLook, 5> modeLooks{{
    {"Relaxed Mode", "Relaxed", "No timer/bomb, minimal gaps", "movingimg/egga.png"},
    {"Easy", "Easy", "No timer/bomb", "movingimg/eggb.png"},
    {"Medium", "Medium", "Bring it on", "movingimg/eggc.png"},
    {"Hard", "Hard", "Scroogier than usual", "movingimg/eggf.png"},
    {"Expert", "Expert", "Match 3 perception incarnate", "movingimg/egge.png"},
}};

}  // namespace pookle
