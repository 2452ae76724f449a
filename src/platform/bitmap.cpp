/*
 * Keeps pixels as RGBA with multiplied colours, and makes such bitmaps from PNG and JPEG data.
 * decodePicture first asks pictureSize, which finds the claimed size without decoding, so a size
 * out of range is turned away before SDL_image does any work. The decoded surface then goes to the
 * Bitmap constructor, which converts its format and multiplies its colours once.
 */
#include "platform/bitmap.h"

#include <SDL_image.h>

#include <utility>

namespace pookle {
namespace {

// The length is spelled out because the text holds zero bytes, which would end it early. Width and
// height follow these 16 bytes.
constexpr std::string_view pngOpening{"\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16};
constexpr std::string_view jpegOpening = "\xff\xd8";
constexpr int longestSide = 4096;

// Big-endian; a number that the file cuts short comes out too small.
unsigned numberAt(std::string_view file, std::size_t at, std::size_t length) {
    unsigned number = 0;
    for (const char byte : file.substr(std::min(at, file.size()), length)) {
        // Where char is signed, a byte from 0x80 up would fill the high bits without the cast. The
        // bytes 1 and 2 give 1 * 256 + 2 = 258.
        number = number << 8U | static_cast<unsigned char>(byte);
    }
    return number;
}

std::optional<PixelSize> sensible(unsigned width, unsigned height) {
    if (std::min(width, height) < 1 || std::max(width, height) > longestSide) return std::nullopt;
    return PixelSize{static_cast<int>(width), static_cast<int>(height)};
}

// A JPEG file is a chain of segments, and the first that starts a frame holds the size.
std::optional<PixelSize> jpegSize(std::string_view file) {
    for (std::size_t at = jpegOpening.size(); at < file.size();) {
        const unsigned marker = numberAt(file, at, 2);
        const bool isTable = marker == 0xFFC4 || marker == 0xFFDB || marker == 0xFFDD;
        const bool isNote = marker >= 0xFFE0 && marker <= 0xFFFE;
        if (marker >= 0xFFC0 && marker <= 0xFFC2) {
            // The height is stored before the width.
            return sensible(numberAt(file, at + 7, 2), numberAt(file, at + 5, 2));
        }
        if (marker == 0xFFFF) {
            ++at;  // Padding.
        } else if (isTable || isNote) {
            // The length counts its own two bytes but not the marker, so a length of 16 moves on
            // by 18. Even a length of 0 moves on by 2, so the loop ends.
            at += 2 + numberAt(file, at + 2, 2);
        } else {
            break;
        }
    }
    return std::nullopt;
}

Surface checked(SDL_Surface* surface) {
    if (surface == nullptr) throw SdlError("cannot make a bitmap");
    return Surface(surface);
}

}  // namespace

Bitmap::Bitmap(PixelSize size)
    : surface_(checked(SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 32,
                                                      SDL_PIXELFORMAT_RGBA32))) {}

Bitmap::Bitmap(Surface straight) : surface_(std::move(straight)) {
    if (surface_->format->format != SDL_PIXELFORMAT_RGBA32) {
        surface_ = checked(SDL_ConvertSurfaceFormat(surface_.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    for (int y = 0; y < surface_->h; ++y) {
        const auto bytes = row(y);
        for (std::size_t at = 0; at < bytes.size(); at += channels) {
            const unsigned alpha = bytes[at + 3];
            if (alpha == 255) continue;
            for (auto& level : bytes.subspan(at, 3)) {
                // Adding 127 rounds to the nearest level: 10 at alpha 100 gives 1127 / 255, so 4,
                // where plain division of 1000 gives 3.
                level = static_cast<std::uint8_t>((level * alpha + 127) / 255);
            }
        }
    }
}

std::span<std::uint8_t> Bitmap::row(int y) const {
    // Rows may be padded, so the step is the pitch, while the span covers just the pixels.
    return {static_cast<std::uint8_t*>(surface_->pixels) + std::ptrdiff_t{y} * surface_->pitch,
            static_cast<std::size_t>(surface_->w) * channels};
}

std::optional<PixelSize> pictureSize(std::string_view file) {
    if (file.starts_with(pngOpening)) return sensible(numberAt(file, 16, 4), numberAt(file, 20, 4));
    if (file.starts_with(jpegOpening)) return jpegSize(file);
    return std::nullopt;
}

std::optional<Bitmap> decodePicture(std::string_view file) {
    if (!pictureSize(file)) return std::nullopt;
    Surface surface(IMG_Load_RW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), 1));
    if (!surface) return std::nullopt;
    return Bitmap(std::move(surface));
}

}  // namespace pookle
