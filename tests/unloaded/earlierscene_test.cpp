// Where the two earlier editions of the play scene differ from the live one, and from each other.
#include "support/playtest.h"
#include "unloaded/level_copy.h"
#include "unloaded/level_copy2.h"

namespace pookle::unloaded {
namespace {

using testing::ElementsAre;
using testing::IsSupersetOf;

// What a test must expect differently from each edition. Expectations written straight into a test
// hold for both.
struct Earlier {
    const char* name;
    Edition (*edition)();
    int countupSteps;  // For a gap of 1000 points.
    const char* firstStep;
    float readoutSize;
    const char* readoutEnd;
    bool fallStartsWithABounce;

    // PrintToStringParamName builds the test names from this output, so a name may hold just
    // letters, digits and underscores, and must be unique.
    friend std::ostream& operator<<(std::ostream& out, const Earlier& earlier) {
        return out << earlier.name;
    }
};

// Runs each test once for each edition. The constructor body points the inherited level at
// earlier_, so the helpers that go through level work on the edition and not on game.level.
class EarlierSceneTest : public PlayTest, public testing::WithParamInterface<Earlier> {
protected:
    const Sketch everyGoal = R"(.2 *  .N .N W  .K .H S
                                C  .P .M .B .Q O  .I s
                                .X .  .  .  .  .  .Y s)";

    EarlierSceneTest() { level = &earlier_; }

private:
    // Built anew for each test, after the inherited game whose context it takes, and destroyed
    // before it.
    Level earlier_{game.playContext(), GetParam().edition()};
};

// The step counts can be checked by hand: taking a fifth of what remains, rounded up, closes a gap
// of 1000 in 27 steps (800, 640, 512 and so on left), and taking two fifths closes it in 13 (600,
// 360, 216).
INSTANTIATE_TEST_SUITE_P(Both, EarlierSceneTest,
                         testing::Values(Earlier{"copy", level_copy, 27, "200", 15, " MB", false},
                                         Earlier{"copy2", level_copy2, 13, "400", 11, " MB ts 4096",
                                                 true}),
                         testing::PrintToStringParamName());

TEST_P(EarlierSceneTest, TheObjectivesHaveTheirOwnWordsAndPlaces) {
    record.egg = 1;
    record.movesleft = 30;
    record.scorecap = 5000;
    enter(everyGoal);
    auto lines = texts();
    // Drops whatever is listed before the panel's title. Without a title find() gives the end, the
    // list becomes empty and the match below fails.
    lines.erase(lines.begin(), std::ranges::find(lines, "MEDIUM Level - 1"));
    EXPECT_THAT(lines,
                ElementsAre("MEDIUM Level - 1", "Objective", "1. Must score 5,000 points.",
                            "2. Remove 6 dark pulps.", "3. Bring down 1 Candy cane.",
                            "4. Free 2 item from nets.", "5. Remove 1 angel.", "6. Get the Wreath.",
                            "7. Get na", "8. Find 1 Star.", "9. Skip Penguin 2 times.",
                            "10. Remove 2 Orbs.", "Challenge", "1. Limited to 30 swaps."));
    EXPECT_EQ(findText("1. Must score 5,000 points.")->position(), (Vec2{-130, -140}));
    // The first of ten objectives is at -140 and they are 18 apart, so the tenth is at 22. The
    // heading comes 20 further, at 42, and its first line at 60.
    EXPECT_EQ(findText("Challenge")->y, -140 + 9 * 18 + 20);
    EXPECT_EQ(findText("1. Limited to 30 swaps.")->y, findText("Challenge")->y + 18);

    record.scorecap = noLimit;
    enter(".1 .");
    // Numbered 1, yet at -140 + 18: without a score cap the first place stays empty and the
    // numbering closes up.
    EXPECT_EQ(findText("1. Remove 1 dark pulps.")->y, -122);
}

TEST_P(EarlierSceneTest, TheBoxesHaveTheirOwnLabelsAndTheMemoryIsShown) {
    record.egg = 1;
    start(everyGoal);
    EXPECT_THAT(texts(), IsSupersetOf({"MEDIUM - LEVEL 7", "Dark Pulp", "Candy Cane", "Net",
                                       "Angel", "Wreath", "na", "Star", "Penguin Skip", "Orb"}));
    EXPECT_EQ(images("skins/hudbox2.png").size(), 11);
    EXPECT_EQ(level->getlevelgroups().size(), 24);

    // The text is looked up whole, so the zeros and the 60 must match too. The ASSERT ends the
    // test before a readout that was not found is used.
    const auto readout =
        findText(std::string("MEMORY = 0.000 KB fps:60 TEXTURE = 0.000") + GetParam().readoutEnd);
    ASSERT_TRUE(readout);
    EXPECT_EQ(readout->style().size, GetParam().readoutSize);
    EXPECT_EQ(readout->contentPosition(), (Vec2{110, 490}));
}

TEST_P(EarlierSceneTest, CreaturesIceAndSoldiersArePassedOver) {
    levelmode = expert;
    record.expires = 240;
    record.scorecap = 100;
    start(everyGoal);
    // The board holds a pest, ice, a crawler and a soldier, so a count of 0 means that they are
    // left undrawn, not that the level lacks them.
    for (const char* picture : {"pestframe2", "iceframe2", "icecube2", "nutcracker"}) {
        EXPECT_EQ(seen(picture), 0) << picture;
    }
    // Expert mode shows the cap of 100 as 115, and the 240 seconds as 204 after a second of play.
    EXPECT_EQ(box("Score Cap"), "115");
    run(1s);
    EXPECT_EQ(box("Time left"), "03:24");
}

TEST_P(EarlierSceneTest, PiecesHaveTheirOwnLooks) {
    start("* F aP .B W z");
    EXPECT_EQ(onBoard("ing").at(0)->size, (Size{32, 32}));
    EXPECT_EQ(onBoard("icing").at(0)->size, (Size{34, 34}));
    EXPECT_EQ(piece({3, 1}).view->numChildren(), 1);
    EXPECT_EQ(piece({3, 1}).image.as<Image>()->size, (Size{36, 36}));
    EXPECT_EQ(seen("parrotface4"), 1);
    EXPECT_EQ(seen("worm3"), 1);
    EXPECT_EQ(seen("candyz"), 0);
    EXPECT_GT(piece({6, 1}).image.as<Image>()->frames(), 1);
}

TEST_P(EarlierSceneTest, TheScoresAreTheSameButSomeCuesAreSilent) {
    // The swap gives b a a a a, a run of four with its last two cells right below the crate and
    // the flower.
    play(R"(-  - - C F
            a> b a a a)");
    EXPECT_EQ(score(), 1150 + 550 + 150);
    EXPECT_EQ(heard("newpowerup"), 1);
    EXPECT_EQ(heard("shakepill") + heard("wrapper") + heard("rose"), 0);

    // The same run of three without a pookle scores 150, as the loss test below shows.
    play("aP a b a<");
    EXPECT_EQ(score(), 200);
    EXPECT_EQ(heard("boing"), 0);
    EXPECT_THAT(pictures(), testing::Contains(testing::EndsWith("bb.png"))) << "it blooms";
}

TEST_P(EarlierSceneTest, ItsOwnCuesAndLooksGoWithMatchesHitsAndTheButterfly) {
    // The particles of a bursting flower and of a hit chick, as the live scene throws them.
    const auto throwing = [this] {
        std::vector<std::string> pools;
        for (const char* pool : {"angeldust", "petal_pink", "petal_purple", "petal_white",
                                 "petal_yellow", "petal_red"}) {
            for (int number = 1; number <= 3; ++number) {
                const Emitter* emitter =
                    game.particles.service().emitter(fmt::format("{}{}", pool, number));
                // A pool may have no emitter of that number, so null is passed over.
                if (emitter != nullptr && emitter->emitting()) pools.emplace_back(pool);
            }
        }
        return pools;
    };
    std::map<Cue, int> asked;
    const Hold spy = game.keysound.onCue([&asked](Cue cue) { ++asked[cue]; });
    // The swap gives b e e e, with the run right below the crate, the flower and the chick. One
    // move thus hits all three once, and the chick goes from worm3 to worm2.
    start(R"(-  C F W .
             e> b e e .)");
    std::set<std::string> thrown;
    // Looks in on the frames while the move plays out, since a burst may be over by the time
    // things have settled.
    const Hold watch = engine.onFrame(
        [&](Duration) { std::ranges::copy(throwing(), std::inserter(thrown, thrown.end())); });
    makeMove();
    settle();
    EXPECT_THAT(thrown, testing::IsEmpty()) << "the flower's balls are not in this set";
    EXPECT_EQ(asked[Cue::bell], 3) << "each matched star rings";
    EXPECT_EQ(asked[Cue::drums], 1) << "for the crate";
    EXPECT_EQ(asked[Cue::wrapper], 0);
    EXPECT_EQ(seen("worm2"), 1) << "a chick takes three hits";

    start("eM e b e<");
    // Set by hand before the move, so that the match is sure to uncover a chick. It comes out at
    // worm3, unhurt by the match that freed it.
    piece({1, 1}).theitem = MysteryItem::WORM;
    makeMove();
    settle();
    EXPECT_EQ(seen("worm3"), 1) << "also one that a mystery piece hid";

    start(".B . .");
    const auto face = onBoard("parrotface4").at(0);
    const float turn = face->rotation;
    run(300ms);
    EXPECT_NE(face->rotation, turn) << "the butterfly's face turns";
}

TEST_P(EarlierSceneTest, AColourBombGreysPooklesTooAndLeavesWithACartwheel) {
    start("z> a . aP");
    // Taken before the move, because the swap puts another piece into this cell. Once the view is
    // gone the handle tests false, which the last line relies on.
    const auto bomb = piece({1, 1}).view;
    makeMove();
    run(swapTime);
    EXPECT_EQ(piece({4, 1}).image.as<Image>()->tint, Color::grey(0.4F));
    run(1100ms + 300ms);
    EXPECT_EQ(bomb->xScale, 4);
    EXPECT_EQ(heard("wrapper"), 1);
    settle();
    EXPECT_FALSE(bomb);
}

TEST_P(EarlierSceneTest, APieceBouncesIntoItsCellWithoutPassingIt) {
    start("a a b a<");
    makeMove();
    // The board is first seen to lose its matched pieces and then to fill again, so that piece({1,
    // 1}) below is a newcomer and not one of the old pieces.
    ASSERT_TRUE(runUntil([this] { return !field().board.full(); }, 1s));
    // Short frames give enough samples to tell a small bounce from a steady fall.
    frameLength = 1ms;
    ASSERT_TRUE(runUntil([this] { return field().board.full(); }, 1s));

    std::vector<float> heights;
    const auto view = piece({1, 1}).view;
    // A height of 0 is the resting place. The cap of 500 samples ends the loop if the piece never
    // gets there.
    for (; view->y != 0 && heights.size() < 500; step()) heights.push_back(view->y);
    EXPECT_THAT(heights, testing::Each(testing::Lt(0)));
    // Heights that are out of order mean that the piece turned back on its way. Both editions do
    // so at some point, but within the first 80 samples just copy2 does.
    EXPECT_FALSE(std::ranges::is_sorted(heights));
    heights.resize(80);
    EXPECT_EQ(!std::ranges::is_sorted(heights), GetParam().fallStartsWithABounce);
}

TEST_P(EarlierSceneTest, TheBoardDoesNotWaitForAWrappedPiecesFirstTurn) {
    appconfig.device = limitedModel;  // Where the blasted pieces are gone at once.
    start("a a+ b a<");
    makeMove();
    run(swapTime);
    EXPECT_EQ(gone(), "x . . x");
    // Read at the same moment as the gaps above: cells are already empty, and still no animation
    // is counted as running.
    EXPECT_TRUE(field().noanimation());
}

TEST_P(EarlierSceneTest, TheCountUpHasItsOwnPace) {
    start(". .");
    field().award(1000);
    run(20ms);
    EXPECT_EQ(box("Score"), GetParam().firstStep);
    // One step has been seen and one is kept for the end. For copy that makes 1 + 25 steps up to
    // 999, and the 27th reaches 1,000.
    run((GetParam().countupSteps - 2) * 20ms);
    EXPECT_EQ(box("Score"), "999");
    run(20ms);
    EXPECT_EQ(box("Score"), "1,000");
}

TEST_P(EarlierSceneTest, ALossIsToldInCapitalsAndOffersFourButtons) {
    record.movesleft = 1;
    play("a a b a<");
    EXPECT_THAT(texts(),
                IsSupersetOf({"YOU RAN OUT OF SWAPS.", "MEDIUM Level - 1", "Score : 150"}));
    EXPECT_THAT(endButtons(), ElementsAre("home -80", "level -25", "restart 30", "fb 85"));

    // The single swap is still the limit, but none is made here, so the clock runs out first.
    record.expires = 2;
    start(". .");
    run(3s);
    EXPECT_THAT(texts(), IsSupersetOf({"YOU RAN OUT OF TIME.", "EXPIRED"}));
}

TEST_P(EarlierSceneTest, AWinShowsTheStatisticsAndIsStored) {
    // The one swap leaves 10, which the statistics below repeat.
    record.movesleft = 11;
    record.expires = 90;
    record.scorecap = 1000;
    play("a1 a b a< *");
    awaitPanel();
    run(3s);
    EXPECT_THAT(texts(), IsSupersetOf({"MEDIUM Level-1 completed", "REACHED 1,000 PTS.",
                                       "DARK PULP X 1", "CANDY CANE X 1", "MOVES LEFT X 10"}));
    // The seconds are left open, as they depend on how long the move took: any rest of 60 to 89
    // seconds out of the 90 fits.
    EXPECT_TRUE(shows("TIME LEFT X 00:01:"));
    EXPECT_TRUE(
        shows("LEVEL STATISTICS \n-------------------------\n"
              "SCORE : 1,650 cap 1,000\nMOVES : 1 left 10\nTIME : 00:00:0"));
    EXPECT_THAT(endButtons(),
                ElementsAre("home -110", "level -55", "restart 0", "nextlevel 55", "fb 110"));
    EXPECT_EQ(game.gameconfig.getGamelevels().at(levelmode, 1).score, score());

    tap("nextlevel");
    run(300ms);
    EXPECT_TRUE(shows("MEDIUM Level - 2"));
    // The game's own scene is a different object from the edition under test, and a win there
    // leaves it without a status.
    EXPECT_EQ(game.level.getlevelstatus().status, Status::none);
}

TEST_P(EarlierSceneTest, DynamiteRunsOnBehindThePanelOfALevelThatStaysWon) {
    // Exactly what the one run of three scores, so this move wins the level while the dynamite has
    // a count of 1 left.
    record.scorecap = 150;
    play("a a b a< . .D");
    piece({6, 1}).bombvalue = 1;
    awaitPanel();
    run(3s);
    EXPECT_TRUE(piece({6, 1}).isicing);
    EXPECT_EQ(status(), Status::completed);
    EXPECT_TRUE(find("nextlevel"));
}

TEST_P(EarlierSceneTest, NoAdvertIsAskedForWhereTheLiveSceneAsks) {
    // With a picture to show, a missing advert can be put down to the scene and not to an empty
    // folder.
    files.documents["adverts/interstitial.png"] = "picture";
    record.movesleft = 1;
    play("a a b a<");
    run(5s);
    EXPECT_EQ(appconfig.adkeys.interstitial_state, AdState::closed);

    level->free();
    // The counter-check: with the same files, the live scene does bring up an advert, so the
    // closed state above means something.
    game.level.jumpstart(1, 1);
    run(5s);
    EXPECT_TRUE(find("closeadvert"));
}

}  // namespace
}  // namespace pookle::unloaded
