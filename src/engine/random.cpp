#include "engine/random.h"

namespace pookle {

// SplitMix64: reseeding is free, and neighbouring seeds give unrelated sequences.
std::uint64_t Random::next() {
    std::uint64_t z = state_ += 0x9e3779b97f4a7c15U;
    z = (z ^ (z >> 30U)) * 0xbf58476d1ce4e5b9U;
    z = (z ^ (z >> 27U)) * 0x94d049bb133111ebU;
    return z ^ (z >> 31U);
}

int Random::between(int low, int high) {
    // The bias of a remainder of 64 bits by at most 32 is far below anything a game can show.
    const auto span = static_cast<std::uint64_t>(std::int64_t{high} - low + 1);
    return static_cast<int>(low + static_cast<std::int64_t>(next() % span));
}

float Random::jitter(int range) {
    const int first = upTo(range);
    return static_cast<float>(first - upTo(range));
}

float Random::unit() {
    return static_cast<float>(next() >> 40U) * 0x1p-24F;
}

}  // namespace pookle
