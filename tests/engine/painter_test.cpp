/*
 * Checks the draw list that paint makes from a stage: what is left out, how quads are batched,
 * where vertices land and how edges fade. The tests build a small scene under root, call painted
 * and examine vertices and batches. PlainTextures stands in for real textures and notes the sprite
 * frames it is asked for.
 */
#include "engine/painter.h"

#include "support/headlesstest.h"

namespace pookle {
namespace {

using testing::ElementsAre;

// A picture lies in the texture of its own number, at just the size shown.
class PlainTextures final : public TextureSource {
public:
    Patch blank() override { return {}; }
    // The texture id equals the picture number, so pictures with different numbers can't share a
    // batch. The patch covers the whole texture, which gives corners of 0 and 1.
    std::optional<Patch> picture(const PictureView& view) override {
        frames.push_back(view.frame);
        return Patch{static_cast<TextureId>(view.picture), {0, 0, 1, 1}, view.shown};
    }
    // Returns no patches, so text adds no glyphs to the list.
    std::span<const TextPatch> text(const std::string& /*text*/, const TextStyle& /*style*/,
                                    float /*pixelsPerPoint*/) override {
        return {};
    }

    std::vector<int> frames;
};

class PainterTest : public HeadlessTest {
protected:
    // Paints into a fresh list at two pixels per point, so positions in the vertices are twice the
    // content coordinates.
    DrawList painted(bool antialias = true) {
        DrawList list;
        paint(engine.stage, textures, {2, antialias}, list);
        return list;
    }
    Handle<Image> addImage(Group& parent, unsigned picture, Vec2 at = contentCentre) {
        return parent.addImage(PictureId{picture}, {10, 20}, at);
    }

    Group& root = engine.stage.root();
    PlainTextures textures;
};

TEST_F(PainterTest, LeavesOutWhatCannotBeSeen) {
    const auto parked = root.addGroup();
    parked->alpha = 0.01F;
    addImage(*parked, 1);
    addImage(root, 1)->isVisible = false;
    addImage(root, 1)->xScale = 0;
    // The picture is 10 wide and 20 high. At x = -6 it spans -11 to -1, and at y = 491 it spans
    // 481 to 501, both just off the 320 by 480 screen.
    addImage(root, 1, {-6, 100});
    addImage(root, 1, {100, 491});
    root.addRect(contentSize, {0, 0, 0, 0.01F}, contentCentre);
    root.addLines({{contentCentre, contentCentre}});
    EXPECT_EQ(painted(), DrawList());

    // Turned by 90 degrees, the same picture is 20 wide and spans -16 to 4, so one quad of four
    // vertices shows.
    addImage(root, 1, {-6, 100})->rotation = 90;
    EXPECT_EQ(painted().vertices().size(), 4);
}

TEST_F(PainterTest, BatchesNeighboursThatShareTextureAndBlend) {
    // Stacking order must be kept, so the last picture 1 can't join the first two across picture
    // 2.
    for (const unsigned picture : {1, 1, 2, 1}) addImage(root, picture);
    addImage(root, 1)->blend = Blend::add;
    // The three specks share texture and blend with the image just before them and join its batch,
    // making four quads.
    root.addSwarm()->specks.assign(3, {PictureId{1}, contentCentre, {5, 5}, 0, white, Blend::add});

    const DrawList list = painted();

    std::vector<int> quads;
    // A quad is two triangles, hence six indices.
    for (const Batch& batch : list.batches()) quads.push_back(batch.indexCount / 6);
    EXPECT_THAT(quads, ElementsAre(2, 1, 1, 4));
}

TEST_F(PainterTest, APictureAtRestLiesOnWholePixelsAndInheritsItsGroupsAlpha) {
    const auto group = root.addGroup({100.2F, 50.1F});
    group->alpha = 0.5F;
    const auto image = addImage(*group, 1, {});
    image->rotation = 90;
    image->tint = {1, 0.5F, 0, 0.5F};

    const DrawList list = painted();

    // The centre, 100.2 by 50.1 points, is 200.4 by 100.2 pixels and snaps to 200 by 100. Turned,
    // the picture is 40 by 20 pixels, so x runs from 180 to 220 and y from 90 to 110. Alpha is 0.5
    // * 0.5 * 255 = 63.75, rounded to 64.
    EXPECT_EQ(list.vertices().at(0), (Vertex{{220, 90}, {255, 128, 0, 64}, {0, 0}}));
    EXPECT_EQ(list.vertices().at(2), (Vertex{{180, 110}, {255, 128, 0, 64}, {1, 1}}));
}

TEST_F(PainterTest, ASpriteRunsThroughItsFramesAgainAndAgain) {
    root.addSprite({PictureId{1}, 3, {10, 10}}, contentCentre)->play(300ms);
    // Three frames in 300 ms last 100 ms each. Painting comes before the wait, so the looks fall
    // at 0, 100, 200 and 300 ms, and the last is frame 0 again.
    for (int i = 0; i < 4; ++i) {
        painted();
        run(100ms);
    }
    EXPECT_THAT(textures.frames, ElementsAre(0, 1, 2, 0));
}

TEST_F(PainterTest, EdgesFadeOutOnlyWithAntialiasing) {
    root.addCircle(20, white, contentCentre)->strokeWidth = 2;
    root.addLines({{{0, 0}, {50, 30}, 3}});
    // The shapes are solid, so a vertex below 255 can come just from a softened edge.
    const auto opaque = [](const Vertex& vertex) { return vertex.color[3] == 255; };

    EXPECT_FALSE(std::ranges::all_of(painted(true).vertices(), opaque));
    EXPECT_TRUE(std::ranges::all_of(painted(false).vertices(), opaque));
}

}  // namespace
}  // namespace pookle
