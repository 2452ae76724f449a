// How a level ends: the encore, both end panels, the tally and what is stored.
#include "promo/samples.h"
#include "support/playtest.h"

namespace pookle {
namespace {

using testing::ElementsAre;

class ResultTest : public PlayTest {
protected:
    const Sketch oneRun = "a a b a<";

    ResultTest() { record.scorecap = 150; }

    void win(const Sketch& board) {
        play(board);
        awaitPanel();
        run(3s);
    }
    [[nodiscard]] LevelProgress stored(int id) {
        return game.gameconfig.getGamelevels().at(levelmode, id);
    }
};

TEST_F(ResultTest, EveryOpenGoalKeepsTheLevelGoing) {
    for (const char* goal : {".1", "C", ".N", "W", ".P", ".B", ".Q", ".I", ".Y", "*", ".K"}) {
        play(fmt::format("a a b a< . {}\n - - - - - .{}", goal, goal[1] == 'K' ? "H" : "").c_str());
        EXPECT_EQ(status(), Status::playing) << goal;
    }
    play("a a b a< . F .D .M");
    EXPECT_EQ(status(), Status::completed) << "flowers, dynamite and mystery pieces are no goals";
}

TEST_F(ResultTest, TheTallyAddsALineEvery300MsAndThenStoresTheScore) {
    record.movesleft = 11;
    record.expires = 90;
    play("a2 a b a< *");
    playOn("a a b a< .");
    const int played = 2 * (150 + 500) + 1000;
    ASSERT_EQ(score(), played);
    EXPECT_EQ(heard("endlevel"), 1);
    const int secondsLeft = field().currentlevel.expires;
    awaitPanel();
    EXPECT_TRUE(shows("Medium Level-1 completed"));

    int total = played;
    for (const auto& [line, bonus] :
         {std::pair<std::string, int>{"Reached 150 pts.", 1000},
          {"Dark pulp X 2", 500},
          {"Carrot X 1", 300},
          {fmt::format("Time left X 00:01:{}", secondsLeft - 60), 100 * secondsLeft},
          {"Moves left X 9", 1350}}) {
        EXPECT_FALSE(shows(line));
        run(300ms);
        EXPECT_TRUE(shows(line)) << line;
        EXPECT_EQ(score(), total += bonus);
    }
    EXPECT_TRUE(shows("+ 1,350"));
    EXPECT_THAT(endButtons(), testing::IsEmpty());
    EXPECT_FALSE(stored(2).unlocked);

    run(300ms);
    EXPECT_EQ(stored(1).score, total + 100);
    EXPECT_TRUE(stored(2).unlocked);
    const int writes = files.writes;
    run(5s);
    EXPECT_TRUE(shows(box("Score") + " points."));
    EXPECT_EQ(level->getlevelstatus().score, total + 100);
    EXPECT_EQ(heard("coin"), 5);
    EXPECT_EQ(heard("chaching"), 1);
    EXPECT_EQ(files.writes, writes);
}

// From the winning swipe on: its swap and cascade, also under the options panel opened meanwhile,
// then the encore, the celebration, the tally and after it. The close stores the win, once.
TEST_F(ResultTest, AWinIsKeptWhenTheGameClosesBeforeItsTallyEnds) {
    record.movesleft = 11;
    const Sketch board = R"(a a b a< . .  .
                            - - - -  . .| .)";
    struct Moment {
        const char* name;
        Duration afterSwipe{};
        std::optional<Duration> underOptions;  // Opened after the swipe, for this long.
        std::optional<Duration> afterEncore;
    };
    const auto closeAt = [&](const Moment& moment) {
        files.documents.erase("levels.json");
        start(board);
        EXPECT_EQ(stored(1).score, 0);
        const int writes = files.writes;
        makeMove();
        run(moment.afterSwipe);
        if (moment.underOptions) {
            EXPECT_TRUE(pressBack());
            run(*moment.underOptions);
            EXPECT_EQ(status(), Status::options);
        }
        if (moment.afterEncore) {
            EXPECT_TRUE(runUntil([this] { return status() == Status::encore; }, 2s));
            run(*moment.afterEncore);
        }
        if (moment.afterEncore == 4s) {
            EXPECT_TRUE(shows("Level-1 completed")) << "the tally is under way";
        }
        EXPECT_EQ(files.writes - writes, moment.afterEncore >= 20s ? 1 : 0) << "before the close";
        game.close();
        EXPECT_EQ(files.writes - writes, 1) << "stored once";
        return std::pair(stored(1), stored(2).unlocked);
    };

    const auto [waited, unlocked] = closeAt({.name = "after the tally", .afterEncore = 20s});
    EXPECT_EQ(waited.score, level->getlevelstatus().score) << "as the panel shows it";
    EXPECT_GT(waited.score, 150 + 1000 + 10 * 150 + 100) << "with the encore's points";
    EXPECT_TRUE(unlocked);
    for (const Moment& moment : std::initializer_list<Moment>{
             {"as the swipe ends"},
             {"while the pieces change places", 100ms},
             {"while the run goes", 300ms},
             {"with the options panel just opened", 0ms, 0ms},
             {"after the move has ended under the options panel", 0ms, 2s},
             {"after the move has ended under the options panel, opened as the run goes", 300ms,
              2s},
             {"as the encore begins", 0ms, {}, 0s},
             {"1 s into the encore", 0ms, {}, 1s},
             {"2 s into the encore", 0ms, {}, 2s},
             {"3 s into the encore", 0ms, {}, 3s},
             {"4 s into the encore", 0ms, {}, 4s},
         }) {
        SCOPED_TRACE(moment.name);
        EXPECT_EQ(closeAt(moment), std::pair(waited, true));
    }

    // A move that wins nothing, and a lost level, store nothing.
    for (const Sketch& lost : {oneRun, Sketch("a a b a< . .")}) {
        record.movesleft = lost == oneRun ? 1 : 11;
        record.scorecap = 1000;
        files.documents.erase("levels.json");
        start(lost);
        makeMove();
        run(100ms);
        const int writes = files.writes;
        game.close();
        EXPECT_EQ(status(), lost == oneRun ? Status::gameover : Status::playing);
        EXPECT_EQ(files.writes, writes);
        EXPECT_EQ(stored(1).score, 0);
    }
}

TEST_F(ResultTest, OnlyTheLastLevelHasNoNextButtonAndEveryThirdWinAsksForARating) {
    win(oneRun);
    EXPECT_THAT(endButtons(), ElementsAre("home -122", "level -72", "restart -22", "nextlevel 28",
                                          "fb 78", "insta 128"));
    levelid = 2;
    win(oneRun);
    EXPECT_THAT(endButtons(),
                ElementsAre("home -122", "level -72", "restart -22", "fb 28", "insta 78"));
    win(oneRun);
    EXPECT_TRUE(shows("Review and Rate Pookle Hops 2 !"));
    tap("review");
    EXPECT_TRUE(shows("Internet connectivity is required to Rate and Review App"));
}

TEST_F(ResultTest, ThePanelsButtonsLeadOn) {
    for (const auto& [id, next] :
         {std::pair{"restart", "Medium  level-1"}, {"nextlevel", "Medium  level-2"}}) {
        win(oneRun);
        tap(id);
        run(300ms);
        EXPECT_TRUE(shows(next));
        EXPECT_EQ(score(), 0);
    }
    win(oneRun);
    tap("level");
    run(300ms);
    EXPECT_TRUE(game.screens.choosemain.isUp());
    EXPECT_EQ(status(), Status::none);
    game.screens.choosemain.free();

    win(oneRun);
    tap("home");
    run(300ms);
    EXPECT_TRUE(game.screens.mainscreen.isUp());
    EXPECT_FALSE(shows("Score"));
}

TEST_F(ResultTest, ThePromotionFetchedAtTheStartOfPlayShowsOnThePanels) {
    const PromotionSettings& settings = appconfig.promotions;
    network.online = true;
    network.serve(
        settings.url + settings.promotefile + ".txt",
        nlohmann::json{{settings.key, promotionEntry({{"show_endlevel_every", 1}})}}.dump());
    win(oneRun);
    EXPECT_TRUE(shows("Mole Patrol"));
    tap("closepromote");
    run(1s);
    EXPECT_FALSE(shows("Mole Patrol"));

    enter(oneRun);
    tap("promote");
    EXPECT_THAT(device.openedUrls, ElementsAre("market://details?id=moles"));
}

TEST_F(ResultTest, TheEncoreFiresTheSpecialPiecesThatAreLeft) {
    start(R"(a a b a< . .  . . .
             - - - -  . .| . z .)");
    makeMove();
    ASSERT_TRUE(runUntil([this] { return status() == Status::encore; }, 2s));
    EXPECT_EQ(heard("endlevel"), 0);
    settle();
    EXPECT_EQ(status(), Status::completed);
    // The colour bomb goes off like a wrapped piece.
    EXPECT_EQ(gone(), R"(x x . x . x x x x
                         - - - - . x x x x)");
    EXPECT_EQ(score(), 150 + 8 * 50 + 2000);
}

TEST_F(ResultTest, AWonLevelStaysWon) {
    record.movesleft = 1;
    start("a a b a< . .= .M");
    piece({7, 1}).theitem = MysteryItem::WORM;
    makeMove();
    awaitPanel();
    EXPECT_EQ(seen("worm4"), 0) << "the encore reveals no new goal";

    play("a a b a< - .+ -");  // Its first blast marks nothing.
    awaitPanel();

    play(oneRun);
    run(500ms);
    createcandy(field(), cell({4, 1}), {'b'});  // The last piece goes during the celebration.
    awaitPanel();
}

TEST_F(ResultTest, TheHazardsStopAtTheWin) {
    start("a a b a< . .+ . . .D");
    makeMove();
    ASSERT_TRUE(runUntil([this] { return status() == Status::encore; }, 2s));
    piece({9, 1}).bombvalue = 1;
    awaitPanel();
    run(3s);
    EXPECT_EQ(heard("heartbeat"), 0);
    EXPECT_TRUE(piece({9, 1}).hasdynamite);
}

TEST_F(ResultTest, TheLastMoveLosesUnlessItWins) {
    record.movesleft = 1;
    play(oneRun);
    EXPECT_EQ(status(), Status::completed);

    record.scorecap = 151;
    const auto documents = files.documents;
    play(oneRun);
    run(5s);
    EXPECT_THAT(texts(), testing::IsSupersetOf(
                             {"You ran out of swaps.", "Medium Level - 1", "Score : 150"}));
    EXPECT_THAT(endButtons(),
                ElementsAre("home -110", "level -55", "restart 0", "fb 55", "insta 110"));
    EXPECT_EQ(heard("gameover"), 1);
    EXPECT_EQ(files.documents, documents);
    drag({1, 1}, towards::right);
    pressBack();
    EXPECT_EQ(heard("swap"), 1);
    EXPECT_EQ(status(), Status::gameover);
}

TEST_F(ResultTest, ALossByTheClockIsFinal) {
    record.expires = 3;
    start(oneRun);
    run(3900ms);
    makeMove();  // It would win, but settles too late.
    run(10s);
    EXPECT_EQ(score(), 150);
    EXPECT_EQ(status(), Status::gameover);
    EXPECT_TRUE(shows("Score : 0"));
    EXPECT_EQ(heard("gameover"), 1);
    EXPECT_EQ(stored(1).score, 0);

    appconfig.hintdelay = 4500ms;
    start(". . . .");
    run(3900ms);
    ASSERT_EQ(status(), Status::reshuffling);
    run(2s);
    EXPECT_EQ(status(), Status::gameover);
}

TEST_F(ResultTest, AResultFoundUnderTheOptionsIsDeclaredWhenTheyClose) {
    record.movesleft = 1;
    for (const auto& [cap, result] : {std::pair{150, Status::completed}, {151, Status::gameover}}) {
        record.scorecap = cap;
        start(oneRun);
        makeMove();
        pressBack();
        run(5s);
        EXPECT_EQ(status(), Status::options);
        EXPECT_EQ(heard("endlevel") + heard("gameover"), 0);
        closeOptions();
        EXPECT_EQ(status(), result);
    }
}

}  // namespace
}  // namespace pookle
