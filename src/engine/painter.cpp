/*
 * Turns the stage's tree into quads and meshes for one frame. paint() empties the list and starts
 * visit() at the root with a transform from points to pixels. Each visit folds in the node's own
 * pose and alpha, drops what cannot be seen and hands the rest to the draw overload for its kind;
 * the one for groups calls visit() again for the children. Unscaled pictures and texts and plain
 * upright rectangles can be moved onto whole pixels, while the rest goes exactly where its
 * transform puts it.
 */
#include "engine/painter.h"

#include <algorithm>
#include <cmath>

#include "engine/shapemesh.h"

namespace pookle {
namespace {

constexpr float tolerance = 0.001F;
// What the game has parked at `faint` is not drawn.
constexpr float faintest = faint + tolerance;

// An embossed text lies on two copies of itself: a faint one above and a strong one below.
struct Relief {
    Color above;
    Color below;
};
constexpr Relief reliefOfLightText{{0, 0, 0, 0.2F}, {0, 0, 0, 0.6F}};
constexpr Relief reliefOfDarkText{{0, 0, 0, 0.15F}, {1, 1, 1, 0.7F}};
constexpr float reliefDepth = 0.7F;

// Pure green gives 0.6 and counts as light, pure red gives 0.3 and counts as dark. Alpha plays no
// part, so a text keeps the same relief while it fades.
bool isLight(Color color) {
    return 0.3F * color.r + 0.6F * color.g + 0.1F * color.b > 0.55F;
}

bool isZero(float value) {
    return std::abs(value) < tolerance;
}

// Without b and c the axes keep their lines, as in a half turn; without a and d they are swapped,
// as in a quarter turn.
bool isSquareToScreen(const Transform& t) {
    return (isZero(t.b) && isZero(t.c)) || (isZero(t.a) && isZero(t.d));
}

Vec2 rounded(Vec2 point) {
    // Halves are common; the nudge keeps rounding errors from sending them either way.
    return {std::floor(point.x + 0.51F), std::floor(point.y + 0.51F)};
}

DrawList::Corners cornersOf(const Rect& box, const Transform& t) {
    return {t(Vec2{box.left, box.top}), t(Vec2{box.right, box.top}), t(Vec2{box.right, box.bottom}),
            t(Vec2{box.left, box.bottom})};
}

// The corners at which each texel of the patch falls on one pixel, for a box square to the screen.
DrawList::Corners cornersOnGrid(const Rect& box, const Transform& t, Size texels) {
    // The sides are rounded first and the origin last, taken from the centre, so all four corners
    // are whole. An upright patch of 10 by 4 texels centred on (20.3, 7.6) gets its origin from
    // (15.3, 5.6) and lands on (15, 6).
    const Vec2 scale = t.scale();
    const Vec2 across = rounded(Vec2{t.a, t.b} * (texels.width / scale.x));
    const Vec2 down = rounded(Vec2{t.c, t.d} * (texels.height / scale.y));
    const Vec2 origin = rounded(t(box.centre()) - (across + down) * 0.5F);
    return {origin, origin + across, origin + across + down, origin + down};
}

class Painter {
public:
    Painter(TextureSource& textures, PaintSettings settings, DrawList& list)
        : textures_(textures), settings_(settings), list_(list), blank_(textures.blank()) {}

    // Alpha multiplies down the tree and a node cannot raise it above its parent's, so a group
    // that is too faint ends the walk for all it holds.
    void visit(const Node& node, const Transform& parentToPixels, float parentAlpha) {
        const float alpha = parentAlpha * std::min(node.alpha, 1.0F);
        if (!node.isVisible || alpha <= faintest) return;
        const Transform t = parentToPixels * node.toParent();
        // A pose squeezed flat covers next to nothing: at 0.03 pixels a point both ways the
        // determinant is 0.0009, below the tolerance, and the node is left out with its children.
        if (isZero(t.a * t.d - t.b * t.c)) return;
        // The casts are unchecked: kind() must name the class the node really is.
        switch (node.kind()) {
            case Node::Kind::group: return draw(static_cast<const Group&>(node), t, alpha);
            case Node::Kind::image: return draw(static_cast<const Image&>(node), t, alpha);
            case Node::Kind::text: return draw(static_cast<const Text&>(node), t, alpha);
            case Node::Kind::shape: return draw(static_cast<const Shape&>(node), t, alpha);
            case Node::Kind::lines: return draw(static_cast<const Lines&>(node), t, alpha);
            case Node::Kind::swarm: return draw(static_cast<const Swarm&>(node), t, alpha);
        }
    }

private:
    void draw(const Group& group, const Transform& t, float alpha) {
        for (const auto& child : group.children()) visit(*child, t, alpha);
    }

    void draw(const Image& image, const Transform& t, float alpha) {
        const Rect box = image.bounds().value_or(Rect{});
        const Color color = image.tint.faded(alpha);
        if (!shows(box, t, color)) return;
        const PictureView view{.picture = image.picture,
                               .frame = image.frame(),
                               .frames = image.frames(),
                               .shown = shownSize(image.size, t),
                               .unscaled = image.size * settings_.pixelsPerPoint,
                               .pixelTrue = isPixelTrue(t)};
        const auto patch = textures_.picture(view);
        if (!patch) return;
        // A patch within a pixel of the shown size is laid texel on pixel, so 64 texels for 63.6
        // pixels are not squeezed. Any other is stretched over the exact box.
        const bool fits = view.pixelTrue && std::abs(patch->size.width - view.shown.width) < 1 &&
                          std::abs(patch->size.height - view.shown.height) < 1;
        list_.addQuad(*patch, fits ? cornersOnGrid(box, t, patch->size) : cornersOf(box, t), color,
                      image.blend);
    }

    void draw(const Swarm& swarm, const Transform& t, float alpha) {
        for (const auto& speck : swarm.specks) {
            const Transform placed = t * Transform::placing(speck.position, speck.rotation, {1, 1});
            const Rect box = Rect::centred(speck.size);
            const Color color = speck.color.faded(alpha);
            if (!shows(box, placed, color)) continue;
            // The placing has a scale of 1, so the swarm's own transform is enough to give the
            // speck's size in pixels.
            if (const auto patch = textures_.picture(
                    {.picture = speck.picture, .shown = shownSize(speck.size, t)})) {
                list_.addQuad(*patch, cornersOf(box, placed), color, speck.blend);
            }
        }
    }

    void draw(const Text& text, const Transform& t, float alpha) {
        const Rect box = text.bounds().value_or(Rect{});
        const Color color = text.style().color.faded(alpha);
        if (!shows(box, t, color)) return;
        const float density = textDensity(t);
        const auto patches = textures_.text(text.text(), text.style(), density);
        // Patch offsets are in texels from the box's top left corner; at a density of 3, texel 30
        // lies 10 points in.
        const Transform fromTexels =
            t * Transform::placing({box.left, box.top}, 0, {1 / density, 1 / density});
        const bool pixelTrue = isPixelTrue(t);
        const auto addLayer = [&](float drop, Color layerColor) {
            for (const auto& [patch, offset] : patches) {
                const Vec2 at = offset + Vec2{0, drop};
                const Rect place{at.x, at.y, at.x + patch.size.width, at.y + patch.size.height};
                list_.addQuad(patch,
                              pixelTrue ? cornersOnGrid(place, fromTexels, patch.size)
                                        : cornersOf(place, fromTexels),
                              layerColor, Blend::normal);
            }
        };
        // The relief is added before the text itself, which goes on top. Its depth is a whole
        // number of texels and at least 1: a density of 1 gives 1, a density of 3 gives 2.1 and so
        // 2.
        if (text.style().embossed) {
            const Relief& relief = isLight(color) ? reliefOfLightText : reliefOfDarkText;
            const float depth = std::max(std::round(reliefDepth * density), 1.0F);
            addLayer(-depth, relief.above.faded(color.a));
            addLayer(depth, relief.below.faded(color.a));
        }
        addLayer(0, color);
    }

    void draw(const Shape& shape, const Transform& t, float alpha) {
        const Rect box = shape.bounds().value_or(Rect{});
        if (!isOnScreen(box, t, shape.strokeWidth)) return;
        // A copy, so fading for this frame leaves the shape's own gradient alone. With a gradient
        // the fill is drawn even if the fill colour is clear, since the far end may show.
        auto gradient = shape.gradient;
        if (gradient) gradient->to = gradient->to.faded(alpha);
        if (gradient || shape.fill.a * alpha > faintest) {
            meshToFill(box, shape.cornerRadius, t).fill(shape.fill.faded(alpha), gradient);
        }
        if (shape.strokeWidth > 0 && shape.stroke.a * alpha > faintest) {
            ShapeMesh(list_, blank_, box, shape.cornerRadius, t, settings_.antialias)
                .stroke(shape.strokeWidth, shape.stroke.faded(alpha));
        }
    }

    void draw(const Lines& lines, const Transform& t, float alpha) {
        for (const auto& [from, to, width, color] : lines.segments) {
            const float length = std::hypot(to.x - from.x, to.y - from.y);
            if (length == 0) continue;
            const Vec2 along = (to - from) * (1 / length);
            // The segment becomes a level box in a frame that starts at `from`, with x running
            // along it. From (0, 0) to (3, 4) the length is 5, `along` is (0.6, 0.8), and the
            // box's point (5, 0) lands on (3, 4).
            const Transform placed =
                t * Transform{along.x, along.y, -along.y, along.x, from.x, from.y};
            const Rect box{0, -width / 2, length, width / 2};
            if (!shows(box, placed, color.faded(alpha))) continue;
            ShapeMesh(list_, blank_, box, 0, placed, settings_.antialias).fill(color.faded(alpha));
        }
    }

    // A plain upright rectangle is fitted to whole pixels: it stays crisp and leaves no seams.
    ShapeMesh meshToFill(const Rect& box, float cornerRadius, const Transform& t) {
        if (cornerRadius <= 0 && t.b == 0 && t.c == 0 && t.a > 0 && t.d > 0) {
            // Each edge is rounded on its own, so two rectangles that share an edge at 10.4 both
            // put it at 10. A sliver from 4.1 to 4.3 would round to nothing, so it takes the
            // general path below.
            const Vec2 from = rounded(t(Vec2{box.left, box.top}));
            const Vec2 to = rounded(t(Vec2{box.right, box.bottom}));
            if (from.x < to.x && from.y < to.y) {
                return {list_, blank_, {from.x, from.y, to.x, to.y}, 0, Transform{}, false};
            }
        }
        return {list_, blank_, box, cornerRadius, t, settings_.antialias};
    }

    [[nodiscard]] bool shows(const Rect& box, const Transform& t, Color color) const {
        return color.a > faintest && isOnScreen(box, t, 0);
    }

    // The rim widens the box in the object's own units. An area that only touches the screen's
    // edge counts as off it.
    [[nodiscard]] bool isOnScreen(const Rect& box, const Transform& t, float rim) const {
        if (box.width() <= 0 || box.height() <= 0) return false;
        const Rect area = t(Rect{box.left - rim, box.top - rim, box.right + rim, box.bottom + rim});
        const Size screen = contentSize * settings_.pixelsPerPoint;
        return area.right > 0 && area.bottom > 0 && area.left < screen.width &&
               area.top < screen.height;
    }

    [[nodiscard]] static Size shownSize(Size size, const Transform& t) {
        const Vec2 scale = t.scale();
        return {size.width * scale.x, size.height * scale.y};
    }

    [[nodiscard]] bool isPixelTrue(const Transform& t) const {
        const Vec2 zoom = t.scale() * (1 / settings_.pixelsPerPoint);
        return isZero(zoom.x - 1) && isZero(zoom.y - 1) && isSquareToScreen(t);
    }

    // A text that is being scaled is rendered at a few sizes only, each twice the one before.
    [[nodiscard]] float textDensity(const Transform& t) const {
        if (isPixelTrue(t)) return settings_.pixelsPerPoint;
        const Vec2 zoom = t.scale() * (1 / settings_.pixelsPerPoint);
        // Rounding the octave up means the text is shrunk rather than enlarged, until the clamp
        // takes hold. With 2 pixels a point, zooms of 0.5, 1.2 and 2 give octaves of -1, 0 and 1
        // and densities of 1.5, 3 and 6; beyond a zoom of 3 the density stays at 6 and the text is
        // stretched.
        const float octave = std::ceil(std::log2(std::max(zoom.x, zoom.y) / 1.5F));
        return settings_.pixelsPerPoint * 1.5F * std::exp2(std::clamp(octave, -1.0F, 1.0F));
    }

    TextureSource& textures_;
    PaintSettings settings_;
    DrawList& list_;
    Patch blank_;
};

}  // namespace

void paint(const Stage& stage, TextureSource& textures, PaintSettings settings, DrawList& list) {
    list.clear();
    const float scale = settings.pixelsPerPoint;
    Painter(textures, settings, list).visit(stage.tree(), {.a = scale, .d = scale}, 1);
}

}  // namespace pookle
