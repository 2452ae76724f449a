#include "platform/texturecache.h"

#include <algorithm>
#include <functional>

namespace pookle {
namespace {

constexpr float atlasSideInPoints = 640;
constexpr int smallestAtlasSide = 1024;
// Keeps filtering from reaching into a neighbour.
constexpr int border = 1;

// Short, so that one panel has given up its texture by the time the next drops into view.
constexpr Duration lonerLife = 50ms;
// A scene that overflows even a fresh atlas must not have it rebuilt in every frame.
constexpr Duration shortestAtlasLife = 3s;

bool suitsAtlas(PixelSize size, int side) {
    return size.width <= side / 2 && size.height <= side / 4 &&
           size.area() <= PixelSize{side, side}.area() / 16;
}

Size asSize(PixelSize size) {
    return {static_cast<float>(size.width), static_cast<float>(size.height)};
}

}  // namespace

std::size_t TextureCache::KeyHash::operator()(const Key& key) const {
    std::size_t hash =
        key.word.empty() ? key.source : key.source + std::hash<std::string>{}(key.word);
    for (const int part : {key.frame, key.size.width, key.size.height}) hash = hash * 8191 + part;
    return hash;
}

void TextureCache::beginFrame(Duration now, float pixelsPerPoint) {
    if (pixelsPerPoint != pixelsPerPoint_) clear();
    pixelsPerPoint_ = pixelsPerPoint;
    // What the last frame drew stays, however long ago that was.
    dropLoners(std::min(now - lonerLife, now_));
    now_ = now;
    if (atlasIsFull_ && now - atlasEmptied_ >= shortestAtlasLife) emptyAtlas();
    if (!atlas_) makeAtlas();
}

void TextureCache::clear() {
    dropLoners(Duration::max());
    entries_.clear();
    if (atlas_) renderer_.destroyTexture(*atlas_);
    atlas_.reset();
}

std::optional<Patch> TextureCache::find(const Key& key) {
    const auto found = entries_.find(key);
    if (found == entries_.end()) return std::nullopt;
    found->second.lastUsed = now_;
    return found->second.patch;
}

Patch TextureCache::add(const Key& key, const Bitmap& bitmap) {
    const bool isSmall = suitsAtlas(bitmap.size(), shelves_.side());
    auto patch = isSmall ? addToAtlas(bitmap) : std::nullopt;
    if (!patch) {
        patch = Patch{renderer_.createTexture(bitmap.size()), {0, 0, 1, 1}, asSize(bitmap.size())};
        renderer_.upload(patch->texture, {0, 0}, bitmap, 0);
    }
    entries_.emplace(key, Entry{*patch, now_, isSmall});
    return *patch;
}

void TextureCache::makeAtlas() {
    const int wanted = static_cast<int>(atlasSideInPoints * pixelsPerPoint_);
    shelves_ =
        ShelfPacker(std::min(std::max(wanted, smallestAtlasSide), renderer_.maxTextureSize()));
    atlas_ = renderer_.createTexture({shelves_.side(), shelves_.side()});
    emptyAtlas();
}

// The texture itself is kept: a driver frees an old one late, and would hold two for a while.
void TextureCache::emptyAtlas() {
    std::erase_if(entries_, [&](const auto& keyed) {
        const auto& [patch, lastUsed, isSmall] = keyed.second;
        // What had found no room moves into the atlas.
        if (isSmall && patch.texture != atlas_) renderer_.destroyTexture(patch.texture);
        return isSmall;
    });
    shelves_ = ShelfPacker(shelves_.side());
    atlasEmptied_ = now_;
    atlasIsFull_ = false;

    const Bitmap white({2, 2});
    for (const int y : {0, 1}) std::ranges::fill(white.row(y), 255);
    blank_ = addToAtlas(white).value_or(Patch{});
}

void TextureCache::dropLoners(Duration lastUsedBefore) {
    std::erase_if(entries_, [&](const auto& keyed) {
        const auto& [patch, lastUsed, isSmall] = keyed.second;
        if (patch.texture == atlas_ || lastUsed >= lastUsedBefore) return false;
        renderer_.destroyTexture(patch.texture);
        return true;
    });
}

std::optional<Patch> TextureCache::addToAtlas(const Bitmap& bitmap) {
    const int side = shelves_.side();
    const PixelSize room{bitmap.size().width + 2 * border, bitmap.size().height + 2 * border};
    const auto corner = shelves_.place(room);
    if (!atlas_ || !corner) {
        atlasIsFull_ = true;
        return std::nullopt;
    }
    renderer_.upload(*atlas_, *corner, bitmap, border);
    const auto share = [side](int pixels) {
        return static_cast<float>(pixels) / static_cast<float>(side);
    };
    return Patch{*atlas_,
                 {share(corner->x + border), share(corner->y + border),
                  share(corner->x + room.width - border), share(corner->y + room.height - border)},
                 asSize(bitmap.size())};
}

}  // namespace pookle
