// The random generator: the same seed gives the same numbers on every standard library.
#pragma once

#include <cstdint>
#include <iterator>

#include "engine/duration.h"

namespace pookle {

class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    void reseed(std::uint64_t seed) { state_ = seed; }

    // A whole number from `low` to `high`, both included, each equally likely.
    int between(int low, int high);
    int upTo(int high) { return between(1, high); }

    // The same whole numbers as lengths or angles.
    float amount(int low, int high) { return static_cast<float>(between(low, high)); }

    // The difference of two draws from 1 to `range`: an offset that favours zero.
    float jitter(int range);

    // From 1 to `most` whole milliseconds.
    Duration millis(int most) { return std::chrono::milliseconds(upTo(most)); }

    // From 0 up to, but not including, 1.
    float unit();

    // One element of a list that is not empty.
    template <class List>
    const auto& pick(const List& list) {
        return *std::next(std::begin(list), between(0, static_cast<int>(std::size(list)) - 1));
    }

private:
    std::uint64_t next();

    std::uint64_t state_;
};

}  // namespace pookle
