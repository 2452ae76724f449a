// Keeps what has been drawn lately in textures, within a bounded amount of memory.
#pragma once

#include <optional>
#include <string>
#include <unordered_map>

#include "engine/duration.h"
#include "platform/renderer.h"
#include "platform/shelfpacker.h"

namespace pookle {

// Small bitmaps share one atlas, so that they are drawn together; it starts afresh once it is
// full. A large one has a texture of its own until it has not been drawn for a moment.
class TextureCache {
public:
    // A frame of a picture at a size, or a word of a font at a size.
    struct Key {
        std::uint32_t source = 0;
        int frame = 0;
        PixelSize size;
        std::string word;

        friend bool operator==(const Key&, const Key&) = default;
    };

    explicit TextureCache(Renderer& renderer) : renderer_(renderer) {}

    // Patches are valid until the next frame begins.
    void beginFrame(Duration now, float pixelsPerPoint);
    // Lets go of every texture.
    void clear();

    [[nodiscard]] const Patch& blank() const { return blank_; }
    [[nodiscard]] std::optional<Patch> find(const Key& key);
    Patch add(const Key& key, const Bitmap& bitmap);

private:
    struct Entry {
        Patch patch;
        Duration lastUsed{};
        bool isSmall = false;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };

    void makeAtlas();
    void emptyAtlas();
    void dropLoners(Duration lastUsedBefore);
    [[nodiscard]] std::optional<Patch> addToAtlas(const Bitmap& bitmap);

    Renderer& renderer_;
    std::unordered_map<Key, Entry, KeyHash> entries_;
    float pixelsPerPoint_ = 0;
    Duration now_{};

    std::optional<TextureId> atlas_;
    ShelfPacker shelves_{0};
    Patch blank_;
    bool atlasIsFull_ = false;
    Duration atlasEmptied_{};
};

}  // namespace pookle
