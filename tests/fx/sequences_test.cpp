/*
 * Starts the effects of animate on one piece and follows them through simulated time. The table of
 * effects feeds two tests, one for the moment the board is released and one for clean-up when the
 * scene goes, and the remaining tests trace single effects in detail. busy.count() tells whether
 * the board is still held, and census() whether nodes or other counted things are left over.
 */
#include "support/effectstest.h"

namespace pookle {
namespace {

// A scene with one piece at (110, 220) on screen, and the butterfly's holder.
struct Sequences : EffectsTest {
    Sequences() {
        animate.preload({.chicks = true, .butterfly = true, .soldiers = true}, piecesize);
    }

    // Starts out invisible, so a test can tell whether a landing was completed by looking at
    // isVisible.
    Handle<Node> hiddenButterfly() {
        const auto perched = scene->addGroup({200, 300});
        perched->isVisible = false;
        return perched;
    }
    void takeOff(int skipsleft) { animate.parrotout(holder, piece, piecesize, skipsleft); }
    bool trailing() { return particles.service().emitter("bee")->emitting(); }

    // The order of the members matters. This count is taken before the scene, the piece and the
    // holder exist and before the constructor's body preloads sprites, so a test that returns to
    // it has to get rid of all of those.
    const std::pair<int, int> before = census();
    Handle<Group> scene = root.addGroup();
    // The two offsets add up to (110, 220). An effect that took the piece's own (100, 200) for its
    // place on screen would start in the wrong spot.
    Handle<Group> piece = scene->addGroup({10, 20})->addGroup({100, 200});
    Handle<Group> holder = scene->addGroup();
};

struct Effect {
    const char* name;
    // Time from the start until the board is released. Zero means that it must not be held once
    // start has returned.
    Duration boardWaits;
    void (*start)(Sequences&);
};

constexpr Size size = Sequences::piecesize;
// The lambdas capture nothing, which lets them convert to plain function pointers. The parrotin
// row calls takeOff(1) first, so that the holder has something to land.
const Effect effects[]{
    {"eggout", 200ms, [](Sequences& s) { s.animate.eggout(s.piece, 'a', s.holder, size); }},
    {"boingout", 450ms, [](Sequences& s) { s.animate.boingout(s.piece, 'b', size); }},
    {"bloomflower", 1000ms, [](Sequences& s) { s.animate.bloomflower(s.piece, 'c', size); }},
    {"pestMoves", 1700ms,
     [](Sequences& s) {
         // With a destination the board waits 1700 ms; the next row passes {} instead and waits
         // 1500 ms.
         s.animate.movePest(s.piece, Vec2{5, 5}, {});
     }},
    {"pestVanishes", 1500ms, [](Sequences& s) { s.animate.movePest(s.piece, {}, {}); }},
    {"marchNutcracker", 2900ms, [](Sequences& s) { s.animate.marchNutcracker(s.piece); }},
    {"parrotin", 1500ms,
     [](Sequences& s) { s.takeOff(1), s.animate.parrotin(s.holder, {}, s.piece); }},
    {"parrotout", 0ms, [](Sequences& s) { s.takeOff(0); }},
    {"animateworm", 0ms, [](Sequences& s) { s.animate.animateworm(s.piece, size); }},
    {"jellyout", 0ms, [](Sequences& s) { s.animate.jellyout(s.piece); }},
    {"doNutPieceOut", 0ms, [](Sequences& s) { s.animate.doNutPieceOut(s.piece); }},
};

struct EveryEffect : Sequences, testing::WithParamInterface<Effect> {};
// The row's name becomes part of the test's name, so names in the table must be unique and made of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(, EveryEffect, testing::ValuesIn(effects),
                         [](const auto& row) { return row.param.name; });

TEST_P(EveryEffect, ReleasesTheBoardAtItsTurningPoint) {
    GetParam().start(*this);
    if (GetParam().boardWaits > 0ms) {
        // Checks both sides of the release: eggout must still hold the board at 199 ms and let go
        // at 200 ms.
        run(GetParam().boardWaits - 1ms);
        EXPECT_EQ(busy.count(), 1);
        run(1ms);
    }
    EXPECT_EQ(busy.count(), 0);
}

TEST_P(EveryEffect, LeavesNothingBehindWhenTheSceneGoesMidway) {
    GetParam().start(*this);
    // The shortest wait in the table is 200 ms, so 100 ms catches each waiting effect while it
    // holds the board. The 2800 ms that follow bring the total to 2900 ms, the longest wait, by
    // which a late callback would have fired.
    run(100ms);
    scene.remove();
    animate.free();
    run(2800ms);
    EXPECT_EQ(busy.count(), 0);
    EXPECT_EQ(census(), before);
    EXPECT_FALSE(trailing());
}

TEST_F(Sequences, TheEggFliesToItsBoxAndStretches) {
    animate.eggout(piece, 'd', scene->addGroup({250, 30}), piecesize);
    const auto egg = images("movingimg/eggd.png").at(0);
    EXPECT_EQ(egg->position(), (Vec2{110, 220}));
    run(1400ms);
    EXPECT_NEAR(egg->x, 250, 10);
    EXPECT_EQ(egg->y, 30);
    // The stretch shows as a height scale twice the width scale.
    EXPECT_EQ(egg->yScale, 2 * egg->xScale);
}

TEST_F(Sequences, APestArrivesAndReleasesTheBoardBeforeItsCallerGoesOn) {
    std::vector<int> busyAtCall;
    // Records the count at the moment of the call. The final list of a single 0 thus proves two
    // things: the board was free by then, and the second pest, whose piece was removed, made no
    // call.
    const auto exec = [&] { busyAtCall.push_back(busy.count()); };
    animate.movePest(piece, Vec2{40, 50}, exec);
    run(1700ms);
    EXPECT_EQ(piece->position(), (Vec2{40, 50}));
    // Four full turns of 360 degrees, so the piece ends upright.
    EXPECT_EQ(piece->rotation, 1440);

    animate.movePest(piece, {}, exec);
    piece.remove();
    step();
    EXPECT_EQ(busy.count(), 0);
    run(2s);
    EXPECT_THAT(busyAtCall, testing::ElementsAre(0)) << "a pest that has gone calls nobody";
}

TEST_F(Sequences, TheButterflyHoversLandsAndAtLastLeavesWithItsHolder) {
    takeOff(1);
    run(3s);
    // Hovering is 40 above the piece, whose place on screen is (110, 220).
    EXPECT_EQ(holder->position(), (Vec2{110, 180}));
    EXPECT_TRUE(trailing());

    const auto perched = hiddenButterfly();
    animate.parrotin(holder, perched, perched);
    run(1500ms);
    EXPECT_TRUE(perched->isVisible);
    EXPECT_EQ(holder->numChildren(), 0);
    EXPECT_FALSE(trailing());
    EXPECT_EQ(mixer.timesPlayed("parrotin"), 1);

    // With no skips left the butterfly does not hover again: the holder itself is removed, and its
    // handle turns false.
    takeOff(0);
    run(2s);
    EXPECT_FALSE(holder || trailing());
}

TEST_F(Sequences, ATakeOffCallsALandingOffAndCarriesOnFromMidAir) {
    takeOff(2);
    const auto perched = hiddenButterfly();
    animate.parrotin(holder, perched, perched);
    // A landing takes 1500 ms, so at 900 ms it is still in the air.
    run(900ms);
    const Vec2 midAir = holder->position();
    takeOff(1);
    // The take-off must release the board that the landing held, and must not make the holder
    // jump.
    EXPECT_EQ(busy.count(), 0);
    EXPECT_EQ(holder->position(), midAir);
    run(2s);
    // Had the landing gone on, it would have shown the perched butterfly and emptied the holder.
    EXPECT_FALSE(perched->isVisible);
    EXPECT_EQ(holder->numChildren(), 2);
    EXPECT_EQ(holder->position(), (Vec2{110, 180}));
    EXPECT_TRUE(trailing());
}

TEST_F(Sequences, AChickBecomesAnAngelOnlyOnce) {
    animate.animateworm(piece, piecesize);
    // The second call comes while the first is under way and must add neither a sprite nor a
    // sound.
    animate.animateworm(piece, piecesize);
    EXPECT_FALSE(piece->isVisible);
    EXPECT_EQ(images("movingimg/angelsprite.png").size(), 1);
    EXPECT_EQ(mixer.timesPlayed("swarm"), 1);
}

TEST_F(Sequences, RunWithoutTheirSpritesInALevelThatAskedForNone) {
    // Replaces the preload done by the constructor with one that asks for nothing. The effects
    // must then put up just the shadows and feathers, and still release the board on time.
    animate.preload({}, piecesize);
    animate.marchNutcracker(piece);
    animate.animateworm(piece, piecesize);
    takeOff(0);
    EXPECT_THAT(pictures(), testing::UnorderedElementsAre("movingimg/nutshadow.png",
                                                          "movingimg/parrotshadow.png",
                                                          "effects/feathers.png"));
    run(2900ms);
    EXPECT_EQ(busy.count(), 0);
}

}  // namespace
}  // namespace pookle
