/*
 * Draws a bolt as a fresh set of strokes on each frame. The timer's step passes the engine's time
 * to shapeAt, which sends one straight stroke through split twice, bending each stroke at its
 * middle and sometimes adding a branch. The result replaces the bolt's segments whole, so only the
 * frame count and the game state carry over between frames.
 */
#include "unloaded/util.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace pookle::unloaded::util {
namespace {

using V = Vector2D;
using Strokes = std::vector<Lines::Segment>;

constexpr int framesShown = 12;
constexpr int generations = 2;
constexpr int firstDisplacement = 40;
constexpr float mainWidth = 1;
constexpr float branchWidth = 0.5F;
constexpr float branchAlpha = 127 / 255.0F;
constexpr float branchLength = 0.7F;
constexpr float widestBranchAngle = 0.5F;

Lines::Segment stroke(V from, V to, float width, Color color) {
    return {{from.x, from.y}, {to.x, to.y}, width, color};
}

// Each draw comes from a generator freshly seeded by the frame's time, which so decides the shape.
Strokes split(const Strokes& lines, int displacement, Color color, std::uint64_t time) {
    Strokes halves;
    // Counted from 1, since a product of 0 would bend the first stroke alike on each frame.
    std::uint64_t number = 0;
    for (const auto& line : lines) {
        const V start{line.from.x, line.from.y};
        const V end{line.to.x, line.to.y};
        const V sideways = V::Normalize(V::Sub(end, start)).perpendicular();
        const float shift = Random(time * ++number).amount(-displacement, displacement);
        const V kink = V::Add(V::Div(V::Add(start, end), 2), V::Mult(sideways, shift));
        halves.push_back(stroke(start, kink, mainWidth, color));
        halves.push_back(stroke(kink, end, mainWidth, color));
        // The seed is the same for each stroke in both passes, so all of them branch or none do:
        // one stroke grows to 2 and then 4, or to 3 and then 9.
        if (Random(time).upTo(2) != 1) continue;

        const V onwards = V::Rotate(V::Sub(kink, start), widestBranchAngle * Random(time).unit());
        halves.push_back(stroke(kink, V::Add(kink, V::Mult(onwards, branchLength)), branchWidth,
                                {color.r, color.g, color.b, branchAlpha}));
    }
    return halves;
}

Strokes shapeAt(Duration now, V start, V end) {
    const auto time = static_cast<std::uint64_t>(now / 1ms);
    const Color color = Color::grey(Random(time).amount(0, 255) / 255);
    Strokes lines{stroke(start, end, mainWidth, color)};
    for (int generation = 0; generation < generations; ++generation) {
        // The bends shrink with the strokes: up to 40 either way at first, then 40 >> 1 = 20.
        lines = split(lines, firstDisplacement >> generation, color, time);
    }
    return lines;
}

}  // namespace

void newLightning(Engine& engine, GameState& currentState, Vector2D start, Vector2D end,
                  const Handle<Group>& parent) {
    const auto bolt = (parent ? *parent : engine.stage.root()).addGroup()->addLines();
    // A repeating timer fires once a frame at most. This one ends with the bolt, and then gives
    // the game back, also when the parent is torn down under it.
    const Hold resume([&currentState] { currentState = GameState::inGame; });
    auto step = [&engine, &currentState, start, end, bolt, resume, frames = 0]() mutable {
        // The count is compared before it goes up: 0 to 11 draw, and the thirteenth call removes
        // the bolt.
        if (frames++ == framesShown || currentState != GameState::lightning) return bolt.remove();
        bolt->segments = shapeAt(engine.now(), start, end);
    };
    bolt->lightuptimer = engine.every(1ms, std::move(step));
}

}  // namespace pookle::unloaded::util
