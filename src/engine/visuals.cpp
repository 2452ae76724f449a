/*
 * Works out what pictures, texts and lines need for display: a picture's frame follows from the
 * clock whenever it is asked for, a text is measured when its content changes, and the bounds of
 * lines are computed anew at each call.
 */
#include "engine/visuals.h"

#include <algorithm>
#include <utility>

#include "engine/stage.h"

namespace pookle {

Image::Image(Stage& stage, const SpriteSheet& sheet)
    : Node(stage, Kind::image),
      picture(sheet.picture),
      size(sheet.frameSize),
      frames_(sheet.frames) {}

void Image::play(Duration cycle) {
    cycle_ = cycle;
    began_ = stage().now();
}

int Image::frame() const {
    if (cycle_ == Duration::zero()) return 0;
    // With 4 frames in a cycle of 800, 500 after the start gives 2000 / 800, so frame 2. Dividing
    // first would give 0, as the remainder is below the cycle.
    return static_cast<int>((stage().now() - began_) % cycle_ * frames_ / cycle_);
}

Text::Text(Stage& stage, std::string text, TextStyle style)
    : Node(stage, Kind::text),
      text_(std::move(text)),
      style_(std::move(style)),
      size_(stage.graphics().measure(text_, style_)) {}

void Text::setText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    size_ = stage().graphics().measure(text_, style_);
}

std::optional<Rect> Lines::bounds() const {
    // Stays empty when there are no segments.
    std::optional<Rect> all;
    for (const auto& [from, to, width, color] : segments) {
        const float half = width / 2;
        const Rect one{std::min(from.x, to.x) - half, std::min(from.y, to.y) - half,
                       std::max(from.x, to.x) + half, std::max(from.y, to.y) + half};
        all = all ? all->united(one) : one;
    }
    return all;
}

}  // namespace pookle
