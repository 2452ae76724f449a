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

// One way to play a level's last move, with the options panel opened and closed during it.
struct CloseCase {
    const char* name;
    const char* board;
    Status result = Status::completed;  // Reached without a close: playing when undecided.
    int movesleft = 11;
    int scorecap = 150;
    // After the swipe, the options panel opens and later its close icon is tapped.
    std::optional<Duration> optionsAt;
    std::optional<Duration> resumeAt;
};

// The game is closed at every 25 ms from the swipe until a little after the uninterrupted game
// has stored its win or lost. Each close keeps that result, written once, or writes nothing.
class ClosingSweep : public ResultTest, public testing::WithParamInterface<CloseCase> {
protected:
    static constexpr Duration step = 25ms;
    static constexpr Duration beyond = 500ms;
    static constexpr Duration undecidedSpan = 2s;

    struct Outcome {
        int writes = 0;
        LevelProgress first;
        bool unlocked = false;
        Status result = Status::playing;
        bool operator==(const Outcome&) const = default;
        friend std::ostream& operator<<(std::ostream& out, const Outcome& outcome) {
            constexpr std::array names{"none",   "playing",  "options",  "reshuffling",
                                       "encore", "gameover", "completed"};
            return out << outcome.writes << " writes, score " << outcome.first.score
                       << (outcome.unlocked ? ", level 2 unlocked" : "") << ", "
                       << names.at(static_cast<std::size_t>(outcome.result));
        }
    };

    ClosingSweep() {
        record.movesleft = GetParam().movesleft;
        record.scorecap = GetParam().scorecap;
    }

    // Plays the move up to `closeAt` after the swipe and closes the game there; without a moment,
    // plays on until the win is stored or the level lost. Answers how long after the swipe it
    // ended.
    std::pair<Outcome, Duration> playTo(std::optional<Duration> closeAt) {
        const CloseCase& move = GetParam();
        files.documents.erase("levels.json");
        start(move.board);
        EXPECT_EQ(stored(1).score, 0) << "copied in anew";
        const int writes = files.writes;
        makeMove();
        const Duration swiped = engine.now();
        const auto reached = [&](std::optional<Duration> moment) {
            if (!moment || (closeAt && *moment > *closeAt)) return false;
            run(*moment - (engine.now() - swiped));
            return true;
        };
        if (reached(move.optionsAt)) {
            EXPECT_TRUE(pressBack());
        }
        if (reached(move.resumeAt)) tap("resume");
        if (closeAt) {
            run(*closeAt - (engine.now() - swiped));
            game.close();
        } else {
            runUntil([&] { return files.writes > writes || status() == Status::gameover; }, 20s);
        }
        // The game ends here, and the panel's lift with it: it must not reach the next level.
        game.screens.leveloptions.free();
        const Status now = status();
        const Status result = now == Status::gameover || now == Status::completed ? now
                              : level->getlevelstatus().won()                     ? Status::encore
                                                                                  : Status::playing;
        return {{files.writes - writes, stored(1), stored(2).unlocked, result},
                engine.now() - swiped};
    }
};

TEST_P(ClosingSweep, KeepsExactlyWhatTheLevelWon) {
    const auto [outcome, took] = playTo(std::nullopt);
    ASSERT_EQ(outcome.result, GetParam().result);
    if (outcome.result == Status::completed) {
        ASSERT_EQ(outcome.writes, 1);
        EXPECT_TRUE(outcome.unlocked);
        EXPECT_GT(outcome.first.score, 150 + 1000) << "with the tally's points";
        run(5s);
        EXPECT_EQ(outcome.first.score, level->getlevelstatus().score) << "as the panel shows it";
    } else {
        ASSERT_EQ(outcome, (Outcome{.first = {.unlocked = true}, .result = outcome.result}));
    }

    const Duration span = outcome.result == Status::playing ? undecidedSpan : took;
    std::vector<std::string> differ;
    for (Duration moment{}; moment <= span + beyond; moment += step) {
        const Outcome closed = playTo(moment).first;
        if (closed != outcome) {
            differ.push_back(
                fmt::format("{} ms: {}", moment / 1ms, testing::PrintToString(closed)));
        }
    }
    EXPECT_THAT(differ, testing::IsEmpty()) << "without a close: " << outcome;
}

INSTANTIATE_TEST_SUITE_P(
    AtEveryMoment, ClosingSweep,
    testing::Values(
        CloseCase{"PlainWin", "a a b a< . ."},
        CloseCase{"WinWithASpecialPieceForTheEncore", "a a b a< . .  .\n- - - -  . .| ."},
        CloseCase{"OptionsResumedDuringTheSwap", "a a b a< . .", Status::completed, 11, 150, 0ms,
                  100ms},
        CloseCase{"OptionsResumedAsTheRunGoes", "a a b a< . .", Status::completed, 11, 150, 0ms,
                  350ms},
        CloseCase{"OptionsResumedAsTheMoveSettles", "a a b a< . .", Status::completed, 11, 150,
                  300ms, 700ms},
        CloseCase{"OptionsResumedAfterTheMoveSettled", "a a b a< . .", Status::completed, 11, 150,
                  0ms, 2s},
        CloseCase{"OptionsResumedAfterTheEncoresMoveSettled", "a a b a< . .  .\n- - - -  . .| .",
                  Status::completed, 11, 150, 200ms, 1500ms},
        CloseCase{"ALosingMove", "a a b a<", Status::gameover, 1, 1000},
        CloseCase{"ALosingMoveUnderTheOptions", "a a b a<", Status::gameover, 1, 1000, 0ms, 600ms},
        CloseCase{"AMoveThatWinsNothing", "a a b a< . .", Status::playing, 11, 1000, 100ms, 500ms}),
    [](const testing::TestParamInfo<CloseCase>& info) { return info.param.name; });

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
