/*
 * Turns the stage into a draw list and draws it only if the list or the letterbox differs from
 * what the window last showed. Both show and capture go through compose, which fills composed_;
 * show then swaps it into shown_ for the next comparison.
 */
#include "platform/display.h"

#include <utility>

#include "engine/painter.h"

namespace pookle {

Display::Display(const WindowOptions& options, const Files& files,
                 const std::filesystem::path& resources)
    : window_(options), pictures_(files, cache_), lettering_(resources / "fonts", cache_) {
    if (!options.hidden) SDL_ShowWindow(window_.get());
}

const DrawList& Display::compose(const Engine& engine) {
    const float pixelsPerPoint = letterbox().pixelsPerPoint();
    cache_.beginFrame(engine.now(), pixelsPerPoint);
    paint(engine.stage, *this, {pixelsPerPoint, engine.content.antialias}, composed_);
    pictures_.endFrame();
    return composed_;
}

bool Display::show(const Engine& engine) {
    const Letterbox box = letterbox();
    // After invalidate, shownIn_ is empty and equals no letterbox, so the frame is drawn again.
    if (compose(engine) == shown_ && box == shownIn_) return false;
    renderer_.draw(composed_, box.area());
    renderer_.present();
    std::swap(composed_, shown_);
    shownIn_ = box;
    return true;
}

Bitmap Display::capture(const Engine& engine) {
    // Nothing is presented here, and shown_ stays as it was.
    renderer_.draw(compose(engine), letterbox().area());
    return renderer_.readPixels();
}

}  // namespace pookle
