// A frame as a flat list of textured triangles, in pixels from the content area's corner.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/texturesource.h"
#include "engine/visuals.h"

namespace pookle {

// Red, green, blue and alpha; the colour is not multiplied by the alpha.
using Rgba = std::array<std::uint8_t, 4>;

[[nodiscard]] Rgba toRgba(Color color);

struct Vertex {
    Vec2 position;
    Rgba color{};
    Vec2 uv;

    friend bool operator==(const Vertex&, const Vertex&) = default;
};

// Triangles that one call can draw. Their indices count from the batch's first vertex.
struct Batch {
    TextureId texture{};
    Blend blend = Blend::normal;
    int firstVertex = 0;
    int vertexCount = 0;
    int firstIndex = 0;
    int indexCount = 0;

    friend bool operator==(const Batch&, const Batch&) = default;
};

class DrawList {
public:
    // Upper left, upper right, lower right and lower left of the patch.
    using Corners = std::array<Vec2, 4>;

    [[nodiscard]] const std::vector<Vertex>& vertices() const { return vertices_; }
    [[nodiscard]] const std::vector<int>& indices() const { return indices_; }
    [[nodiscard]] const std::vector<Batch>& batches() const { return batches_; }

    void clear();
    void addQuad(const Patch& patch, const Corners& corners, Color color, Blend blend);

    // Goes on with the last batch if it fits. Answers the index that the next vertex will have.
    int use(TextureId texture, Blend blend);
    void addVertex(const Vertex& vertex);
    void addTriangle(int first, int second, int third);

    friend bool operator==(const DrawList&, const DrawList&) = default;

private:
    std::vector<Batch> batches_;
    std::vector<Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace pookle
