/*
 * Translates SDL events into the game's touches and keys. The mouse acts as one more finger, with
 * a number of its own, while its left button is held. Finger and mouse positions both become
 * shares of the window first, and the display's letterbox then turns them into content
 * coordinates. Other events are ignored.
 */
#include "platform/events.h"

namespace pookle {
namespace {

// No touch screen numbers a finger like this.
constexpr std::int64_t mouseFinger = -1;

Key keyOf(SDL_Keycode code) {
    switch (code) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return Key::back;
        case SDLK_MENU:
        case SDLK_APPLICATION: return Key::menu;
        default: return Key::other;
    }
}

}  // namespace

void deliverInput(const SDL_Event& event, const Display& display, Input& input) {
    const auto touch = [&](TouchPhase phase, Vec2 shares, std::int64_t finger) {
        input.touch({phase, display.letterbox().toContent(shares), finger});
    };
    const auto finger = [&](TouchPhase phase) {
        // SDL already gives finger positions as shares from 0 to 1, so they need no division.
        touch(phase, {event.tfinger.x, event.tfinger.y}, event.tfinger.fingerId);
    };
    const auto mouse = [&](TouchPhase phase, int x, int y) {
        // Mouse positions come in window units: x = 200 in a window 800 wide is a share of 0.25.
        const PixelSize window = display.window().size();
        touch(phase,
              {static_cast<float>(x) / static_cast<float>(window.width),
               static_cast<float>(y) / static_cast<float>(window.height)},
              mouseFinger);
    };
    const auto button = [&](TouchPhase phase) {
        if (event.button.button == SDL_BUTTON_LEFT) mouse(phase, event.button.x, event.button.y);
    };
    const auto key = [&](KeyPhase phase) {
        // A held key sends repeated down events; dropping them leaves one down for each press.
        if (event.key.repeat == 0) input.key({keyOf(event.key.keysym.sym), phase});
    };

    switch (event.type) {
        case SDL_FINGERDOWN: return finger(TouchPhase::began);
        case SDL_FINGERMOTION: return finger(TouchPhase::moved);
        case SDL_FINGERUP: return finger(TouchPhase::ended);
        case SDL_MOUSEBUTTONDOWN: return button(TouchPhase::began);
        case SDL_MOUSEBUTTONUP: return button(TouchPhase::ended);
        case SDL_MOUSEMOTION:
            // Without the left button no touch has begun, so there is none to move.
            if ((event.motion.state & SDL_BUTTON_LMASK) == 0) return;
            return mouse(TouchPhase::moved, event.motion.x, event.motion.y);
        case SDL_KEYDOWN: return key(KeyPhase::down);
        case SDL_KEYUP: return key(KeyPhase::up);
        default: return;
    }
}

}  // namespace pookle
