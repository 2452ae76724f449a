/*
 * Draws a bolt by splitting a line at randomly shifted midpoints until the shift is small, then
 * laying glow and core strokes along each piece. The strokes are collected in one list, which
 * drawLightning hands to the group.
 */
#include "fx/speffects.h"

#include <utility>
#include <vector>

namespace pookle::spEffects {
namespace {

using Strokes = std::vector<Lines::Segment>;

constexpr int glowBands = 4;
constexpr float glowWidth = 15;
constexpr float coreWidth = 2;

// The glow runs from a wide faint band to a narrow brighter one.
void addSegment(Strokes& strokes, const Bolt& bolt) {
    // Band 1 is 15 wide with alpha 0.05, band 4 is 3.75 wide with 0.2.
    for (int number = 1; number <= glowBands; ++number) {
        const auto band = static_cast<float>(number);
        const Color purple{0.47F, 0.04F, 0.79F, 0.05F * band};
        strokes.push_back({bolt.from, bolt.to, glowWidth * bolt.width / band, purple});
    }
    strokes.push_back({bolt.from, bolt.to, coreWidth * bolt.width, bolt.color});
}

void subdivide(Strokes& strokes, const Bolt& bolt, Random& random) {
    // Halving the displacement ends the recursion. A value of 40 is split six times, giving 64
    // pieces of five strokes each, and doubling it doubles the strokes.
    if (bolt.displacement < 1) return addSegment(strokes, bolt);
    const Vec2 kink{random.amount(0, 1) - 0.5F, random.amount(0, 1) - 0.5F};
    const Vec2 middle = (bolt.from + bolt.to) * 0.5F + kink * bolt.displacement;
    for (const Vec2 end : {bolt.from, bolt.to}) {
        subdivide(strokes, {end, middle, bolt.displacement / 2, bolt.color, bolt.width}, random);
    }
}

}  // namespace

Handle<Lines> drawLightning(const Bolt& bolt, Group& group, Random& random) {
    Strokes strokes;
    subdivide(strokes, bolt, random);
    return group.addLines(std::move(strokes));
}

}  // namespace pookle::spEffects
