/*
 * Gathers textured triangles into vertex, index and batch lists, so that neighbours with the same
 * texture and blend share a batch. Call use() before addVertex and addTriangle, which both extend
 * the last batch; addQuad does this itself.
 */
#include "engine/drawlist.h"

#include <algorithm>

namespace pookle {

Rgba toRgba(Color color) {
    const auto byte = [](float level) {
        // Scaling by 256 gives each byte value an equal share of the range: 0.5 becomes 128. A
        // full 1 becomes 256, which the clamp brings down to 255 so that it fits.
        return static_cast<std::uint8_t>(std::clamp(level * 256, 0.0F, 255.0F));
    };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

void DrawList::clear() {
    batches_.clear();
    vertices_.clear();
    indices_.clear();
}

void DrawList::addQuad(const Patch& patch, const Corners& corners, Color color, Blend blend) {
    const int first = use(patch.texture, blend);
    const Rgba rgba = toRgba(color);
    addVertex({corners[0], rgba, {patch.uv.left, patch.uv.top}});
    addVertex({corners[1], rgba, {patch.uv.right, patch.uv.top}});
    addVertex({corners[2], rgba, {patch.uv.right, patch.uv.bottom}});
    addVertex({corners[3], rgba, {patch.uv.left, patch.uv.bottom}});
    addTriangle(first, first + 1, first + 2);
    addTriangle(first, first + 2, first + 3);
}

int DrawList::use(TextureId texture, Blend blend) {
    if (batches_.empty() || batches_.back().texture != texture || batches_.back().blend != blend) {
        batches_.push_back({.texture = texture,
                            .blend = blend,
                            .firstVertex = static_cast<int>(vertices_.size()),
                            .firstIndex = static_cast<int>(indices_.size())});
    }
    // Indices restart in each batch: a new one answers 0, one that holds a single quad answers 4.
    return batches_.back().vertexCount;
}

void DrawList::addVertex(const Vertex& vertex) {
    vertices_.push_back(vertex);
    ++batches_.back().vertexCount;
}

void DrawList::addTriangle(int first, int second, int third) {
    for (const int index : {first, second, third}) indices_.push_back(index);
    batches_.back().indexCount += 3;
}

}  // namespace pookle
