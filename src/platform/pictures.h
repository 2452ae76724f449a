// The game's pictures: known by name from the start, but decoded only when they are needed.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/services.h"
#include "platform/texturecache.h"

namespace pookle {

class Pictures {
public:
    Pictures(const Files& files, TextureCache& cache) : files_(files), cache_(cache) {}

    PictureId resource(std::string_view name);
    std::optional<PictureId> document(std::string_view name);
    // Holds its file in memory, so that drawing it never waits for the disk.
    void keepReady(PictureId id);

    // A copy of the picture at about the size at which it is seen.
    std::optional<Patch> patch(const PictureView& view);
    // Frees the decoded pixels that the frame's copies were made from.
    void endFrame() { decoded_.reset(); }

    // The resources that were asked for and are missing or damaged.
    [[nodiscard]] const std::vector<std::string>& faulty() const { return faulty_; }

private:
    struct Picture {
        std::string name;
        std::optional<std::string> file;  // Of one kept ready, or a document, which may change.
        std::optional<PixelSize> size;    // Nothing when it cannot be drawn.
        std::uint32_t version = 0;        // Tells its copies from all others in the cache.
    };
    struct Decoded {
        std::uint32_t version;
        Bitmap bitmap;
    };
    using Index = std::map<std::string, PictureId, std::less<>>;

    PictureId enter(Index& index, std::string_view name);
    Picture& at(PictureId id) { return pictures_.at(static_cast<std::size_t>(id)); }
    const Bitmap* decode(Picture& picture);
    void reportFault(Picture& picture);

    const Files& files_;
    TextureCache& cache_;
    std::vector<Picture> pictures_{1};  // A default id stands for no picture.
    Index resources_;
    Index documents_;
    std::uint32_t lastVersion_ = 0;
    std::optional<Decoded> decoded_;
    std::vector<std::string> faulty_;
};

}  // namespace pookle
