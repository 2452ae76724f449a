// The real graphics: a window in which a stage is shown.
#pragma once

#include <filesystem>
#include <optional>

#include "engine/engine.h"
#include "platform/letterbox.h"
#include "platform/lettering.h"
#include "platform/pictures.h"

namespace pookle {

class Display final : public Graphics, private TextureSource {
public:
    // Throws when there is no display, or a font is missing from the resources.
    Display(const WindowOptions& options, const Files& files,
            const std::filesystem::path& resources);

    [[nodiscard]] const Window& window() const { return window_; }
    [[nodiscard]] Letterbox letterbox() const { return Letterbox(renderer_.outputSize()); }
    [[nodiscard]] const std::vector<std::string>& faultyPictures() const {
        return pictures_.faulty();
    }

    // Works out the frame without drawing it.
    const DrawList& compose(const Engine& engine);
    // Draws the frame, unless the window shows it already. Answers whether it drew.
    bool show(const Engine& engine);
    // The frame as it would be shown, bars included.
    [[nodiscard]] Bitmap capture(const Engine& engine);
    // The window has lost what it showed.
    void invalidate() { shownIn_.reset(); }

    PictureId picture(std::string_view name) override { return pictures_.resource(name); }
    void keepReady(PictureId picture) override { pictures_.keepReady(picture); }
    std::optional<PictureId> documentPicture(std::string_view name) override {
        return pictures_.document(name);
    }
    [[nodiscard]] Size measure(std::string_view text, const TextStyle& style) override {
        return lettering_.layout(text, style).size;
    }
    [[nodiscard]] std::size_t textureBytes() const override { return renderer_.textureBytes(); }
    [[nodiscard]] int maxTextureSize() const override { return renderer_.maxTextureSize(); }

private:
    Patch blank() override { return cache_.blank(); }
    std::optional<Patch> picture(const PictureView& view) override { return pictures_.patch(view); }
    std::span<const TextPatch> text(const std::string& text, const TextStyle& style,
                                    float pixelsPerPoint) override {
        return lettering_.patches(text, style, pixelsPerPoint);
    }

    Window window_;
    Renderer renderer_{window_};
    TextureCache cache_{renderer_};
    Pictures pictures_;
    Lettering lettering_;

    DrawList composed_;
    DrawList shown_;
    std::optional<Letterbox> shownIn_;
};

}  // namespace pookle
