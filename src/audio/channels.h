// The mixer's channels that are kept free of ordinary effects.
#pragma once

namespace pookle::channel {

inline constexpr int music = 1;
inline constexpr int voice = 2;
inline constexpr int flight = 3;
inline constexpr int reserved = 3;

}  // namespace pookle::channel
