// Where the painter finds the pixels of pictures and texts. All sizes here are in pixels.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "engine/geometry.h"
#include "engine/services.h"

namespace pookle {

// An id is never given out again for other contents, so equal draw lists look the same.
enum class TextureId : std::uint32_t {};

// A rectangle of a texture.
struct Patch {
    TextureId texture{};
    Rect uv;  // As shares of the texture's size.
    Size size;
};

// How large a picture appears, so that a fitting copy of it can be chosen.
struct PictureView {
    PictureId picture{};
    int frame = 0;
    int frames = 1;
    Size shown;
    std::optional<Size> unscaled;  // The size to which it returns when an animation is over.
    bool pixelTrue = false;        // It is unscaled and square to the screen.
};

// A word or a digit in white, and where its corner lies from the text's upper left corner.
struct TextPatch {
    Patch patch;
    Vec2 offset;
};

class TextureSource : public Service {
public:
    // Opaque white, for shapes and lines.
    virtual Patch blank() = 0;
    // Nothing for a picture that is missing or damaged.
    virtual std::optional<Patch> picture(const PictureView& view) = 0;
    // Valid until the next call.
    virtual std::span<const TextPatch> text(const std::string& text, const TextStyle& style,
                                            float pixelsPerPoint) = 0;
};

}  // namespace pookle
