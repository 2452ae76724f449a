// Graphics without a window: pictures are only names, and text is measured by rule of thumb.
#pragma once

#include <string>
#include <vector>

#include "engine/services.h"
#include "headless/catalogue.h"

namespace pookle {

class HeadlessGraphics final : public Graphics {
public:
    explicit HeadlessGraphics(const Files& files) : files_(files), pictures_(files) {}

    [[nodiscard]] const std::string& nameOf(PictureId picture) const;
    // The pictures that were asked for and that the assets lack.
    [[nodiscard]] const std::vector<std::string>& missing() const { return pictures_.missing(); }

    PictureId picture(std::string_view name) override;
    // Any document that is not empty passes for a picture.
    std::optional<PictureId> documentPicture(std::string_view name) override;
    [[nodiscard]] Size measure(std::string_view text, const TextStyle& style) override;
    [[nodiscard]] std::size_t textureBytes() const override { return 0; }
    [[nodiscard]] int maxTextureSize() const override { return 4096; }

private:
    const Files& files_;
    Catalogue pictures_;
};

}  // namespace pookle
