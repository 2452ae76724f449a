#include "platform/pictures.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/resample.h"

namespace pookle {
namespace {

// Making a copy of a larger picture takes too long to do it again in mid-animation,
constexpr PixelSize largestSmallPicture{400, 400};
// unless it has grown by more than this.
constexpr float largestStretch = 1.3F;
constexpr int mostHalvings = 3;

// Rounded up, so that pictures laid side by side overlap rather than leave a seam.
PixelSize wholePixels(Size size, PixelSize most) {
    const auto whole = [](float length, int limit) {
        return static_cast<int>(
            std::clamp(std::ceil(length - 0.01F), 1.0F, static_cast<float>(limit)));
    };
    return {whole(size.width, most.width), whole(size.height, most.height)};
}

// A picture at rest gets one texel for each pixel. One that turns or zooms is halved for as long
// as it keeps at least that, and the renderer's filter does the rest.
PixelSize copySize(const PictureView& view, PixelSize source) {
    const bool isLarge = source.area() > largestSmallPicture.area();
    if (view.unscaled && (view.pixelTrue ||
                          (isLarge && view.shown.width <= view.unscaled->width * largestStretch))) {
        return wholePixels(*view.unscaled, source);
    }
    const PixelSize shown = wholePixels(view.shown, source);
    const auto halved = [](int length, int least) {
        for (int i = 0; i < mostHalvings && length / 2 >= least; ++i) length /= 2;
        return length;
    };
    return {halved(source.width, shown.width), halved(source.height, shown.height)};
}

}  // namespace

PictureId Pictures::resource(std::string_view name) {
    if (const auto known = resources_.find(name); known != resources_.end()) return known->second;
    const PictureId id = enter(resources_, name);
    at(id).size = pictureSize(files_.read(Directory::resources, name).value_or(""));
    if (!at(id).size) reportFault(at(id));
    return id;
}

std::optional<PictureId> Pictures::document(std::string_view name) {
    auto file = files_.read(Directory::documents, name);
    const auto known = documents_.find(name);
    if (known != documents_.end() && at(known->second).file == file) return known->second;

    const auto bitmap = file ? decodePicture(*file) : std::nullopt;
    if (!bitmap) return std::nullopt;
    const PictureId id = known != documents_.end() ? known->second : enter(documents_, name);
    at(id) = {std::string(name), std::move(file), bitmap->size(), ++lastVersion_};
    return id;
}

std::optional<Patch> Pictures::patch(const PictureView& view) {
    Picture& picture = at(view.picture);
    if (!picture.size) return std::nullopt;
    const PixelSize size =
        copySize(view, {std::max(picture.size->width / view.frames, 1), picture.size->height});
    const auto keyOf = [&](int frame) { return TextureCache::Key{picture.version, frame, size}; };
    if (const auto patch = cache_.find(keyOf(view.frame))) return patch;

    const Bitmap* source = decode(picture);
    if (source == nullptr) return std::nullopt;
    // The other frames of a sheet are about to be needed, and would each decode it again.
    for (int frame = 0; frame < view.frames; ++frame) {
        if (cache_.find(keyOf(frame))) continue;
        const Bitmap copy = resample(*source, frame, view.frames, size);
        // A panel's pixels, its copy and its texture all at once would be the game's peak of
        // memory.
        if (view.frames == 1 && source->size().area() > largestSmallPicture.area())
            decoded_.reset();
        cache_.add(keyOf(frame), copy);
    }
    return cache_.find(keyOf(view.frame));
}

void Pictures::keepReady(PictureId id) {
    Picture& picture = at(id);
    if (!picture.file) picture.file = files_.read(Directory::resources, picture.name);
}

PictureId Pictures::enter(Index& index, std::string_view name) {
    const auto id = static_cast<PictureId>(pictures_.size());
    pictures_.push_back({.name = std::string(name), .version = ++lastVersion_});
    index.emplace(name, id);
    return id;
}

const Bitmap* Pictures::decode(Picture& picture) {
    if (decoded_ && decoded_->version == picture.version) return &decoded_->bitmap;
    decoded_.reset();
    auto bitmap = picture.file
                      ? decodePicture(*picture.file)
                      : decodePicture(files_.read(Directory::resources, picture.name).value_or(""));
    if (!bitmap) {
        reportFault(picture);
        return nullptr;
    }
    return &decoded_.emplace(Decoded{picture.version, std::move(*bitmap)}).bitmap;
}

void Pictures::reportFault(Picture& picture) {
    fmt::print(stderr, "The picture \"{}\" is missing or damaged.\n", picture.name);
    faulty_.push_back(picture.name);
    picture.size.reset();
}

}  // namespace pookle
