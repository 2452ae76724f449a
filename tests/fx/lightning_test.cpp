/*
 * Checks lightning: the shape of a bolt, the delay before it strikes, and the clearing away of
 * lines and discs. One test draws a bolt directly through spEffects; the others ask animate for
 * it, between a source and a target piece, on a layer of its own. Delayed bolts wait in timers, so
 * cancelling that list or removing the layer must stop them.
 */
#include <cmath>
#include <map>

#include "fx/speffects.h"
#include "support/effectstest.h"

namespace pookle {
namespace {

struct Strokes : EffectsTest {
    void request(LightningKind kind) {
        animate.dolightning(layer, source, target, kind, timers, piecesize);
    }

    // Separate from the pieces, so they can be removed while the bolt still has somewhere to be
    // drawn.
    Handle<Group> layer = root.addGroup();
    Handle<Group> pieces = root.addGroup({10, 10});
    Handle<Group> source = pieces->addGroup({20, 100});
    Handle<Group> target = pieces->addGroup({280, 100});
    TimerList timers{engine.scheduler};
};

TEST_F(Strokes, ABoltIsAnUnbrokenChainOf32GlowingSegmentsNearItsLine) {
    const auto strokes =
        spEffects::drawLightning({{0, 100}, {320, 100}, 20, yellow, 2}, *layer, engine.random)
            ->segments;
    // 32 segments of five strokes each. The first stroke of a segment is wide and faint, and the
    // fifth is the bright core, hence the loop from 4 in steps of 5.
    ASSERT_EQ(strokes.size(), 160);
    EXPECT_EQ(strokes[0].width, 30);
    EXPECT_FLOAT_EQ(strokes[0].color.a, 0.05F);

    std::map<std::pair<float, float>, int> meetings;
    for (std::size_t i = 4; i < strokes.size(); i += 5) {
        EXPECT_EQ(strokes[i].color, yellow);
        EXPECT_EQ(strokes[i].width, 4);
        for (const Vec2 end : {strokes[i].from, strokes[i].to}) {
            // 10 + 5 + 2.5 + 1.25 + 0.625 = 19.375: the displacement of 20 halved five times, as
            // five doublings make 32 segments.
            EXPECT_LE(std::abs(end.y - 100), 19.375F);
            // Exact coordinates serve as the key, so neighbouring segments must share precisely
            // the same point.
            ++meetings[{end.x, end.y}];
        }
    }
    // An inner point ends one segment and begins the next, so it counts twice and is erased. The
    // two ends of the bolt count once and remain; a gap would leave more points.
    std::erase_if(meetings, [](const auto& point) { return point.second % 2 == 0; });
    EXPECT_THAT(meetings, testing::ElementsAre(testing::Key(std::pair{0.0F, 100.0F}),
                                               testing::Key(std::pair{320.0F, 100.0F})));
}

TEST_F(Strokes, ABoltStrikesAfterItsDelayWhereThePiecesStood) {
    request(LightningKind::point);
    EXPECT_EQ(layer->numChildren(), 0);
    // The bolt must use the positions of the moment it was requested: 10 + 20 by 10 + 100 gives
    // the start at 30, 110.
    pieces.remove();
    run(250ms);
    EXPECT_EQ(layer->child(0).as<Lines>()->segments.front().from, (Vec2{30, 110}));
}

TEST_F(Strokes, ABoltIsNotDrawnOnceItsTimerOrItsLayerHasGone) {
    request(LightningKind::point);
    timers.cancel();
    run(250ms);
    EXPECT_EQ(layer->numChildren(), 0);

    request(LightningKind::point);
    layer.remove();
    // Counted after the layer has gone, so a bolt drawn anywhere else would raise the number.
    const int nodes = engine.stage.liveNodes();
    run(250ms);
    EXPECT_EQ(engine.stage.liveNodes(), nodes);
}

TEST_F(Strokes, LinesAndDiscsClearThemselvesAway) {
    const auto before = census();
    animate.dolightninglines(LightningKind::linev, source, {}, piecesize, {34, 34}, pieces);
    EXPECT_EQ(census(), before) << "a column without an end has no line";

    animate.dolightninglines(LightningKind::linev, source, target, piecesize, {34, 34}, pieces);
    request(LightningKind::wrapone);
    EXPECT_EQ(census().first, before.first + 2);
    // The disc was drawn at once and left nothing waiting in the list, unlike a point bolt.
    EXPECT_TRUE(timers.idle());
    run(500ms);
    EXPECT_EQ(census(), before);
}

}  // namespace
}  // namespace pookle
