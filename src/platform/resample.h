// Scales a picture with a filter that keeps edges sharp and fine patterns from flickering.
#pragma once

#include "platform/bitmap.h"

namespace pookle {

// One of `frames` equal frames that lie side by side in the source, at the given size.
[[nodiscard]] Bitmap resample(const Bitmap& source, int frame, int frames, PixelSize size);

}  // namespace pookle
