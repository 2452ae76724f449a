// Owns the textures and submits draw lists, with the graphics card or in software.
#pragma once

#include <unordered_map>
#include <vector>

#include "engine/drawlist.h"
#include "platform/bitmap.h"
#include "platform/window.h"

namespace pookle {

class Renderer {
public:
    explicit Renderer(const Window& window);

    [[nodiscard]] PixelSize outputSize() const;
    [[nodiscard]] int maxTextureSize() const { return maxTextureSize_; }
    [[nodiscard]] std::size_t textureBytes() const { return textureBytes_; }

    TextureId createTexture(PixelSize size);
    void destroyTexture(TextureId id);
    // The bitmap's outermost pixels are repeated `border` times around it, starting at the corner.
    void upload(TextureId id, SDL_Point corner, const Bitmap& bitmap, int border);

    // Draws the list into the area, with black around it.
    void draw(const DrawList& list, const SDL_Rect& area);
    // What has been drawn and not yet presented.
    [[nodiscard]] Bitmap readPixels() const;
    void present();

private:
    struct Texture {
        Owned<SDL_Texture, SDL_DestroyTexture> handle;
        std::size_t bytes = 0;
    };

    [[nodiscard]] SDL_BlendMode blendMode(Blend blend) const;

    Owned<SDL_Renderer, SDL_DestroyRenderer> renderer_;
    int maxTextureSize_ = 0;
    // The software renderer has no blend modes for colours that are multiplied by their alpha.
    bool premultiplied_ = false;
    std::unordered_map<TextureId, Texture> textures_;
    std::uint32_t lastId_ = 0;
    std::size_t textureBytes_ = 0;
    std::vector<SDL_Color> colors_;
};

}  // namespace pookle
