#include "platform/window.h"

#include <SDL_image.h>

#include <algorithm>
#include <string_view>

#ifdef __SANITIZE_ADDRESS__
// Graphics drivers stay loaded: once they are gone, the leak check takes their globals for leaks.
extern "C" int dlclose(void* /*library*/) {
    return 0;
}
#endif

namespace pookle {
namespace {

constexpr PixelSize preferredSize{640, 960};
constexpr PixelSize smallestSize{160, 240};
constexpr int titleBarHeight = 40;

PixelSize roomOnDisplay() {
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return preferredSize;
    // Only a desktop that keeps part of the display for itself is known to add a title bar.
    SDL_Rect whole{};
    const bool hasDesktop = SDL_GetDisplayBounds(0, &whole) == 0 && whole.h != usable.h;
    return {usable.w, usable.h - (hasDesktop ? titleBarHeight : 0)};
}

// Without a display SDL falls back on a driver whose windows nobody can see.
bool fellBackOnNoDisplay() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy") &&
           SDL_GetHint(SDL_HINT_VIDEODRIVER) == nullptr;
}

}  // namespace

PixelSize openingSize(PixelSize room) {
    const int unit = std::clamp(std::min(room.width / 2, room.height / 3), smallestSize.width / 2,
                                preferredSize.width / 2);
    return {2 * unit, 3 * unit};
}

Window::Video::Video(bool hidden) {
    // A finger must not count a second time as the mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (hidden) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen,dummy");
    if (hidden) SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) throw SdlError("cannot open a display");
    if (fellBackOnNoDisplay()) {
        SDL_Quit();
        throw std::runtime_error("cannot open a display: check DISPLAY or WAYLAND_DISPLAY");
    }
}

Window::Video::~Video() {
    SDL_Quit();
}

Window::Window(const WindowOptions& options) : video_(options.hidden) {
    const PixelSize size = options.size.value_or(openingSize(roomOnDisplay()));
    // Hidden until the renderer has settled, which may replace the window behind the scenes.
    window_.reset(SDL_CreateWindow(
        options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
        size.height, SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window_) throw SdlError("cannot open a window");
    SDL_SetWindowMinimumSize(get(), smallestSize.width, smallestSize.height);
    if (const Surface icon{IMG_Load(options.icon.c_str())}) SDL_SetWindowIcon(get(), icon.get());
}

PixelSize Window::size() const {
    PixelSize size;
    SDL_GetWindowSize(get(), &size.width, &size.height);
    return size;
}

}  // namespace pookle
