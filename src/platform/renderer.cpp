/*
 * Keeps the textures by id and draws batches of triangles from them. The constructor finds out
 * whether the renderer can blend colours that are already multiplied by their alpha, and that one
 * answer decides how texels are uploaded, how vertices are coloured and which blend modes are
 * used. These three must agree, or translucent edges come out too dark or too bright.
 */
#include "platform/renderer.h"

#include <algorithm>
#include <span>

namespace pookle {
namespace {

// The software renderer sets no limit of its own.
constexpr int softwareTextureSize = 8192;
// Rows go to the texture a few at a time, so that a large picture is never held twice.
constexpr int uploadRows = 64;

// The source is added in full to the given share of what is already there, for colour and alpha
// alike. It suits only a source that is already multiplied by its alpha.
SDL_BlendMode keepingOfTarget(SDL_BlendFactor share) {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, share, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, share, SDL_BLENDOPERATION_ADD);
}

// With premultiplied colours, a level of 200 at alpha 128 becomes 100. The alpha itself stays as
// it is.
SDL_Color vertexColor(Rgba color, bool premultiplied) {
    const unsigned share = premultiplied ? color[3] : 255U;
    const auto scaled = [share](unsigned level) { return static_cast<Uint8>(level * share / 255); };
    return {scaled(color[0]), scaled(color[1]), scaled(color[2]), color[3]};
}

// Alpha, red, green and blue in a word: the one format that every renderer is fast with.
Uint32 texel(std::span<const std::uint8_t> pixel, bool premultiplied) {
    // Bitmaps come with their colours multiplied by alpha, and without the blend modes for that
    // they are divided again: 100 at alpha 128 gives 199. No level may exceed its alpha here, or
    // the quotient passes 255 and spills into the next byte. Alpha 0 is left out of the division.
    const Uint32 alpha = pixel[3];
    const auto level = [&](Uint32 value) {
        return premultiplied || alpha == 0 ? value : value * 255 / alpha;
    };
    return alpha << 24U | level(pixel[0]) << 16U | level(pixel[1]) << 8U | level(pixel[2]);
}

}  // namespace

Renderer::Renderer(const Window& window) {
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    renderer_.reset(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_PRESENTVSYNC));
    if (!renderer_) throw SdlError("cannot draw in the window");
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer_.get(), &info);
    maxTextureSize_ = std::min(info.max_texture_width, info.max_texture_height);
    if (maxTextureSize_ == 0) maxTextureSize_ = softwareTextureSize;
    // Setting the mode is the test: SDL returns an error if the renderer does not support it.
    premultiplied_ =
        SDL_SetRenderDrawBlendMode(renderer_.get(),
                                   keepingOfTarget(SDL_BLENDFACTOR_ONE_MINUS_SRC_COLOR)) == 0;
}

PixelSize Renderer::outputSize() const {
    PixelSize size;
    SDL_GetRendererOutputSize(renderer_.get(), &size.width, &size.height);
    // At least 1 by 1, so that callers can divide by it.
    return {std::max(size.width, 1), std::max(size.height, 1)};
}

TextureId Renderer::createTexture(PixelSize size) {
    Texture texture{.bytes = static_cast<std::size_t>(size.area()) * sizeof(Uint32)};
    texture.handle.reset(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ARGB8888,
                                           SDL_TEXTUREACCESS_STATIC, size.width, size.height));
    if (!texture.handle) throw SdlError("cannot make a texture");
    SDL_SetTextureScaleMode(texture.handle.get(), SDL_ScaleModeLinear);
    // Counted only once the texture exists; destroyTexture takes off the same number.
    textureBytes_ += texture.bytes;
    return textures_.emplace(TextureId{++lastId_}, std::move(texture)).first->first;
}

void Renderer::destroyTexture(TextureId id) {
    textureBytes_ -= textures_.at(id).bytes;
    textures_.erase(id);
}

void Renderer::upload(TextureId id, SDL_Point corner, const Bitmap& bitmap, int border) {
    const auto [width, height] = bitmap.size();
    std::vector<Uint32> texels;
    // Rows run from -border to height + border. A bitmap 100 high with a border of 1 has 102 rows,
    // sent as bands of 64 and 38.
    for (int top = -border; top < height + border; top += uploadRows) {
        const SDL_Rect band{corner.x, corner.y + border + top, width + 2 * border,
                            std::min(uploadRows, height + border - top)};
        texels.resize(static_cast<std::size_t>(band.w) * band.h);
        auto next = texels.begin();
        for (int y = top; y < top + band.h; ++y) {
            // Clamping the row, and the column below, is what repeats the outermost pixels in the
            // border.
            const auto row = bitmap.row(std::clamp(y, 0, height - 1));
            for (int x = -border; x < width + border; ++x) {
                const std::size_t column = std::clamp(x, 0, width - 1);
                *next++ = texel(row.subspan(column * Bitmap::channels), premultiplied_);
            }
        }
        SDL_UpdateTexture(textures_.at(id).handle.get(), &band, texels.data(),
                          band.w * static_cast<int>(sizeof(Uint32)));
    }
}

void Renderer::draw(const DrawList& list, const SDL_Rect& area) {
    SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, SDL_ALPHA_OPAQUE);
    // Clearing ignores the viewport, so the bars around the area turn black too.
    SDL_RenderClear(renderer_.get());
    SDL_RenderSetViewport(renderer_.get(), &area);

    colors_.clear();
    // One colour for each vertex in the same order, so that a batch's firstVertex fits both
    // arrays.
    for (const Vertex& vertex : list.vertices()) {
        colors_.push_back(vertexColor(vertex.color, premultiplied_));
    }
    for (const Batch& batch : list.batches()) {
        SDL_Texture* texture = textures_.at(batch.texture).handle.get();
        const Vertex& first = list.vertices()[batch.firstVertex];
        SDL_SetTextureBlendMode(texture, blendMode(batch.blend));
        // Positions and texture coordinates are read in place, stepping over whole vertices. The
        // indices count from the batch's first vertex, as the pointers start there.
        SDL_RenderGeometryRaw(renderer_.get(), texture, &first.position.x, sizeof(Vertex),
                              &colors_[batch.firstVertex], sizeof(SDL_Color), &first.uv.x,
                              sizeof(Vertex), batch.vertexCount, &list.indices()[batch.firstIndex],
                              batch.indexCount, sizeof(int));
    }
    SDL_RenderSetViewport(renderer_.get(), nullptr);
}

Bitmap Renderer::readPixels() const {
    Bitmap bitmap(outputSize());
    if (SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_RGBA32,
                             bitmap.surface()->pixels, bitmap.surface()->pitch) != 0) {
        throw SdlError("cannot read the frame");
    }
    return bitmap;
}

void Renderer::present() {
    SDL_RenderPresent(renderer_.get());
}

SDL_BlendMode Renderer::blendMode(Blend blend) const {
    // Without premultiplied colours, screen is drawn as add.
    if (!premultiplied_) return blend == Blend::normal ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_ADD;
    switch (blend) {
        case Blend::normal: break;
        case Blend::add: return keepingOfTarget(SDL_BLENDFACTOR_ONE);
        // Screen keeps less of the target the brighter the source is: 0.5 over 0.5 gives 0.5 +
        // 0.25 = 0.75, so it never passes full brightness.
        case Blend::screen: return keepingOfTarget(SDL_BLENDFACTOR_ONE_MINUS_SRC_COLOR);
    }
    return keepingOfTarget(SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA);
}

}  // namespace pookle
