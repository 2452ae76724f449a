/*
 * Scales one frame of a sheet to a new size with a cubic filter. The source pixels and shares for
 * each new column and row are worked out once. Then, for each new row, the source rows are blended
 * into one row of floats, and that row is blended across into pixels, so rounding happens only
 * once.
 */
#include "platform/resample.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace pookle {
namespace {

constexpr std::size_t channels = Bitmap::channels;
constexpr float filterReach = 2;

// The share is 1 at distance 0 and falls to 0 at 1 and 2. Between those two it is slightly
// negative, such as -0.0625 at 1.5, which keeps edges sharp.
float catmullRom(float distance) {
    const float x = std::abs(distance);
    if (x < 1) return (1.5F * x - 2.5F) * x * x + 1;
    if (x < 2) return ((-0.5F * x + 2.5F) * x - 4) * x + 2;
    return 0;
}

// The run of source pixels that make up one new pixel, and their shares.
struct Taps {
    int first = 0;
    std::vector<float> weights;
};

std::vector<Taps> tapsFor(int from, int to) {
    const float step = static_cast<float>(from) / static_cast<float>(to);
    // When shrinking, the filter widens so that no source pixel is skipped; when enlarging, it
    // keeps its own width. From 4 to 2 the spread is 2, and the first new pixel, centred at 0.5,
    // takes source pixels 0 to 3.
    const float spread = std::max(step, 1.0F);
    std::vector<Taps> all(to);
    for (int i = 0; i < to; ++i) {
        const float centre = (static_cast<float>(i) + 0.5F) * step - 0.5F;
        auto& [first, weights] = all[i];
        first = std::max(static_cast<int>(std::ceil(centre - filterReach * spread)), 0);
        const int last = std::min(static_cast<int>(centre + filterReach * spread), from - 1);
        float sum = 0;
        for (int at = first; at <= last; ++at) {
            sum += weights.emplace_back(catmullRom((static_cast<float>(at) - centre) / spread));
        }
        // Taps beyond the edge are cut off, so the shares are brought back to a sum of 1.
        // Otherwise the borders would change in brightness.
        for (float& weight : weights) weight /= sum;
    }
    return all;
}

void blendRows(const Bitmap& source, std::size_t firstByte, const Taps& taps,
               std::span<float> blend) {
    std::ranges::fill(blend, 0.0F);
    int y = taps.first;
    for (const float weight : taps.weights) {
        const auto row = source.row(y++).subspan(firstByte);
        for (std::size_t i = 0; i < blend.size(); ++i)
            blend[i] += weight * static_cast<float>(row[i]);
    }
}

void blendColumns(std::span<const float> row, const Taps& taps, std::span<std::uint8_t> pixel) {
    std::array<float, channels> sum{};
    std::size_t at = taps.first * channels;
    for (const float weight : taps.weights) {
        for (std::size_t c = 0; c < channels; ++c) sum[c] += weight * row[at + c];
        at += channels;
    }
    // The filter overshoots at edges, and a colour above its alpha would glow.
    const float alpha = std::clamp(sum[3], 0.0F, 255.0F);
    for (std::size_t c = 0; c < channels; ++c) {
        // NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative, and lround is far slower
        pixel[c] = static_cast<std::uint8_t>(std::clamp(sum[c], 0.0F, alpha) + 0.5F);
    }
}

}  // namespace

Bitmap resample(const Bitmap& source, int frame, int frames, PixelSize size) {
    const int left = source.size().width * frame / frames;
    // Taps are made for the frame's own width, so neighbouring frames never bleed in. A sheet 100
    // wide with 3 frames has them at 0, 33 and 66, each 33 wide.
    const int width = std::max(source.size().width / frames, 1);
    const auto across = tapsFor(width, size.width);
    const auto down = tapsFor(source.size().height, size.height);

    Bitmap result(size);
    std::vector<float> blend(width * channels);
    for (int y = 0; y < size.height; ++y) {
        blendRows(source, left * channels, down[y], blend);
        const auto row = result.row(y);
        for (int x = 0; x < size.width; ++x) {
            blendColumns(blend, across[x], row.subspan(x * channels, channels));
        }
    }
    return result;
}

}  // namespace pookle
