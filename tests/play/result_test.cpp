// How a level ends: the encore, both end panels, the tally and what is stored.
#include <filesystem>
#include <span>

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

// What comes over a level's last move, so long after its swipe by the player's clock, which goes
// on under an advert while the game's stands still.
struct Interruption {
    enum class Kind { options, resume, advertClosed };
    Duration at;
    Kind kind;
};

// One way to play a level's last move, as the game goes on without a close.
struct CloseCase {
    const char* name;
    const char* board;
    Status result = Status::completed;  // Playing, when the move decides nothing.
    int stored = 0;                     // The score of a win.
    std::vector<Interruption> interruptions{};
    // The advert that the level asks for as it begins is loaded by the time it looks again,
    // 2.5 s in, and the swipe comes early enough for it to cover the move.
    bool advert = false;
    int movesleft = 11;
    int scorecap = 150;

    friend void PrintTo(const CloseCase& move, std::ostream* out) { *out << move.name; }
};

// The game is closed at every 25 ms from the swipe until a little after the uninterrupted game
// has stored its win or lost. Each close keeps that result, written once, or writes nothing.
class ClosingSweep : public ResultTest, public testing::WithParamInterface<CloseCase> {
protected:
    static constexpr Duration spacing = 25ms;
    static constexpr Duration beyond = 500ms;
    static constexpr Duration undecidedSpan = 2s;
    static constexpr Duration longestGame = 20s;
    static constexpr const char* advertPicture = "adverts/interstitial.png";

    struct Outcome {
        int writes = 0;
        LevelProgress progress;
        bool unlocked = false;
        Status result = Status::playing;
        bool operator==(const Outcome&) const = default;
        friend std::ostream& operator<<(std::ostream& out, const Outcome& outcome) {
            return out << outcome.writes << " writes, score " << outcome.progress.score
                       << (outcome.unlocked ? ", level 2 unlocked" : "") << ", "
                       << testing::PrintToString(outcome.result);
        }
    };

    ClosingSweep() {
        record.movesleft = GetParam().movesleft;
        record.scorecap = GetParam().scorecap;
        step();  // The ad network reports that it has started.
        EXPECT_EQ(appconfig.adkeys.state, AdNetworkState::active);
    }

    // On the player's clock.
    void waitUntil(Duration moment) {
        run(moment - sinceSwipe_);
        sinceSwipe_ = moment;
    }

    void interrupt(Interruption::Kind kind) {
        switch (kind) {
            case Interruption::Kind::options:
                pressBack();
                EXPECT_EQ(status(), Status::options);
                break;
            case Interruption::Kind::resume: tap("resume"); break;
            case Interruption::Kind::advertClosed:
                EXPECT_LT(engine.now() - swiped_, sinceSwipe_) << "no game time passes beneath it";
                tap("closeadvert");
                break;
        }
    }

    // Plays the move up to `closeAt` after the swipe and closes the game there; without a moment,
    // plays on until the win is stored or the level lost. Answers how long after the swipe it
    // ended.
    std::pair<Outcome, Duration> playTo(std::optional<Duration> closeAt) {
        const CloseCase& move = GetParam();
        files.documents.erase("levels.json");
        if (move.advert) files.documents[advertPicture] = "picture";
        enter(move.board);
        files.documents.erase(advertPicture);  // Loaded now, and none is left for the next level.
        tap("objective_close");
        run(move.advert ? 1050ms : 1500ms);  // As the board comes to rest, or a little later.
        EXPECT_EQ(stored(1).score, 0) << "copied in anew";
        const int writes = files.writes;

        makeMove();
        swiped_ = engine.now();
        sinceSwipe_ = {};
        for (const auto& [at, kind] : move.interruptions) {
            if (closeAt && at > *closeAt) break;
            waitUntil(at);
            interrupt(kind);
        }
        if (closeAt) {
            waitUntil(*closeAt);
            game.close();
        } else {
            while (files.writes == writes && status() != Status::gameover &&
                   sinceSwipe_ < longestGame) {
                waitUntil(sinceSwipe_ + frameLength);
            }
        }
        // The game ends here, and the panel's lift and the advert with it: they must not reach
        // the next level.
        game.screens.leveloptions.free();
        if (find("closeadvert")) tap("closeadvert");

        const Status now = status();
        const Status result = now == Status::gameover || now == Status::completed ? now
                              : level->getlevelstatus().won()                     ? Status::encore
                                                                                  : Status::playing;
        return {{files.writes - writes, stored(1), stored(2).unlocked, result}, sinceSwipe_};
    }

private:
    Duration swiped_{};
    Duration sinceSwipe_{};
};

TEST_P(ClosingSweep, KeepsExactlyWhatTheLevelWon) {
    const auto [outcome, took] = playTo(std::nullopt);
    ASSERT_EQ(outcome.result, GetParam().result);
    if (outcome.result == Status::completed) {
        ASSERT_EQ(outcome, (Outcome{1, {true, GetParam().stored}, true, Status::completed}));
        run(5s);
        EXPECT_EQ(outcome.progress.score, level->getlevelstatus().score) << "as the panel shows it";
    } else {
        ASSERT_EQ(outcome, (Outcome{.progress = {.unlocked = true}, .result = outcome.result}));
    }

    const Duration span = outcome.result == Status::playing ? undecidedSpan : took;
    std::vector<std::string> differ;
    for (Duration moment{}; moment <= span + beyond; moment += spacing) {
        const Outcome closed = playTo(moment).first;
        if (closed != outcome) {
            differ.push_back(
                fmt::format("{} ms: {}", moment / 1ms, testing::PrintToString(closed)));
        }
    }
    EXPECT_THAT(differ, testing::IsEmpty()) << "without a close: " << outcome;
}

// Without the options panel, the move settles 850 ms after the swipe; on the second board the
// encore fires its striped piece, and the board settles again at 1.8 s.
constexpr const char* oneRunWins = "a a b a< . .";
constexpr const char* encoreWins = "a a b a< . .  .\n- - - -  . .| .";
constexpr int oneRunScore = 2750;
constexpr int encoreScore = 3850;

using enum Interruption::Kind;
INSTANTIATE_TEST_SUITE_P(
    AtEveryMoment, ClosingSweep,
    testing::Values(
        CloseCase{.name = "PlainWin", .board = oneRunWins, .stored = oneRunScore},
        CloseCase{
            .name = "WinWithASpecialPieceForTheEncore", .board = encoreWins, .stored = encoreScore},
        CloseCase{.name = "OptionsResumedDuringTheSwap",
                  .board = oneRunWins,
                  .stored = oneRunScore,
                  .interruptions = {{0ms, options}, {100ms, resume}}},
        CloseCase{.name = "OptionsResumedAsTheRunGoes",
                  .board = oneRunWins,
                  .stored = oneRunScore,
                  .interruptions = {{0ms, options}, {350ms, resume}}},
        CloseCase{.name = "OptionsResumedAsTheMoveSettles",
                  .board = oneRunWins,
                  .stored = oneRunScore,
                  .interruptions = {{300ms, options}, {700ms, resume}}},
        CloseCase{.name = "OptionsResumedAfterTheMoveSettled",
                  .board = oneRunWins,
                  .stored = oneRunScore,
                  .interruptions = {{0ms, options}, {2s, resume}}},
        // The move is judged as the panel goes, and only then does the encore begin.
        CloseCase{.name = "OptionsResumedAfterTheMoveSettledBeforeTheEncore",
                  .board = encoreWins,
                  .stored = encoreScore,
                  .interruptions = {{200ms, options}, {1500ms, resume}}},
        // It comes 450 ms after the swipe; closes before that find it coming during the close.
        CloseCase{.name = "AnAdvertOverTheRun",
                  .board = oneRunWins,
                  .stored = oneRunScore,
                  .interruptions = {{1500ms, advertClosed}},
                  .advert = true},
        CloseCase{.name = "AnAdvertOverTheRunBeforeTheEncore",
                  .board = encoreWins,
                  .stored = encoreScore,
                  .interruptions = {{2500ms, advertClosed}},
                  .advert = true},
        CloseCase{.name = "ALosingMove",
                  .board = "a a b a<",
                  .result = Status::gameover,
                  .movesleft = 1,
                  .scorecap = 1000},
        CloseCase{.name = "ALosingMoveUnderTheOptions",
                  .board = "a a b a<",
                  .result = Status::gameover,
                  .interruptions = {{0ms, options}, {600ms, resume}},
                  .movesleft = 1,
                  .scorecap = 1000},
        CloseCase{.name = "AMoveThatWinsNothing",
                  .board = oneRunWins,
                  .result = Status::playing,
                  .interruptions = {{100ms, options}, {500ms, resume}},
                  .scorecap = 1000}),
    [](const testing::TestParamInfo<CloseCase>& info) { return info.param.name; });

// The level is left at every 25 ms from the swipe until a little after the game, left alone, has
// stored its win or lost: through the options panel while it still opens, later by the end panel's
// button of the same name. Each way out keeps exactly what the level won, and leads where it says,
// with nothing of the level left seen or heard there.
class ExitSweep : public ResultTest,
                  public testing::WithParamInterface<std::tuple<CloseCase, const char*>> {
protected:
    static constexpr Duration spacing = 25ms;
    static constexpr Duration beyond = 500ms;
    static constexpr Duration longestGame = 20s;

    struct Outcome {
        int writes = 0;
        LevelProgress progress;
        bool unlocked = false;
        std::string after;  // Where the way out led, and what was met there.
        bool operator==(const Outcome&) const = default;
        friend std::ostream& operator<<(std::ostream& out, const Outcome& outcome) {
            return out << outcome.writes << " writes, score " << outcome.progress.score
                       << (outcome.unlocked ? ", level 2 unlocked" : "") << ", " << outcome.after;
        }
    };

    ExitSweep() {
        record.movesleft = move().movesleft;
        record.scorecap = move().scorecap;
    }

    [[nodiscard]] static const CloseCase& move() { return std::get<0>(GetParam()); }
    [[nodiscard]] static std::string_view way() { return std::get<1>(GetParam()); }

    // Where each way out leads.
    [[nodiscard]] static std::string destination() {
        return way() == "home" ? "main menu" : way() == "level" ? "modes" : "level 1 anew";
    }

    // Plays the move and leaves the level `leaveAt` after its swipe; without a moment, plays on
    // until the win is stored, the level lost, or a move that decides nothing has come to rest.
    // Answers how long after the swipe that took.
    std::pair<Outcome, Duration> playTo(std::optional<Duration> leaveAt) {
        files.documents.erase("levels.json");
        start(move().board);
        EXPECT_EQ(stored(1).score, 0) << "copied in anew";
        const int writes = files.writes;
        makeMove();
        const Duration swiped = engine.now();

        std::string after = destination();
        if (leaveAt) {
            run(*leaveAt);
            after = leave();
        } else {
            const auto decided = [&] {
                return files.writes != writes || status() == Status::gameover ||
                       (move().result == Status::playing && field().phase == Phase::resting);
            };
            while (!decided() && engine.now() - swiped < longestGame) step();
        }
        const Duration took = engine.now() - swiped;
        const Outcome outcome{files.writes - writes, stored(1), stored(2).unlocked, after};
        game.screens.mainscreen.free();
        game.screens.choosemain.free();
        return {outcome, took};
    }

private:
    // Says where the way out led, and what of the level left lingers there.
    std::string leave() {
        pressBack();
        const bool underOptions = status() == Status::options;
        if (!underOptions && !runUntil([this] { return endPanelOffers(way()); }, longestGame)) {
            return "no way out";
        }
        const std::size_t heardBefore = mixer.played.size();
        tap(way());
        if (!runUntil([this] { return place() == destination(); }, 2s)) return place();

        std::string after = place();
        if (shows("completed") || shows("You ran out")) after += ", an end panel";
        // An end panel's own sounds may still come as it slides away.
        if (underOptions && heardTheEndSince(heardBefore)) after += ", the end heard";
        return after;
    }

    [[nodiscard]] std::string place() {
        if (game.screens.mainscreen.isUp() && status() == Status::none) return "main menu";
        if (game.screens.choosemain.isUp() && status() == Status::none) return "modes";
        if (shows("Medium  level-1") && score() == 0) return "level 1 anew";
        return "elsewhere";
    }

    [[nodiscard]] bool endPanelOffers(std::string_view id) const {
        return std::ranges::any_of(field().layers.endpanel->children(), [id](const auto& node) {
            return node->id == id && node->onTouch;
        });
    }

    // The sounds and the spoken line that end a level.
    [[nodiscard]] bool heardTheEndSince(std::size_t first) const {
        const auto played = std::span(mixer.played).subspan(first);
        return std::ranges::any_of(played, [](const HeadlessMixer::Played& sound) {
            constexpr std::array<std::string_view, 4> endings{"endlevel", "coin", "chaching",
                                                              "gameover"};
            const std::string stem = std::filesystem::path(sound.name).stem().string();
            return sound.name.starts_with("voices/") ||
                   std::ranges::find(endings, stem) != endings.end();
        });
    }
};

TEST_P(ExitSweep, KeepsExactlyWhatTheLevelWonAndLeadsOn) {
    const auto [outcome, took] = playTo(std::nullopt);
    if (move().result == Status::completed) {
        ASSERT_EQ(outcome, (Outcome{1, {true, move().stored}, true, destination()}));
    } else {
        ASSERT_EQ(outcome, (Outcome{.progress = {.unlocked = true}, .after = destination()}));
    }

    std::vector<std::string> differ;
    for (Duration moment{}; moment <= took + beyond; moment += spacing) {
        const Outcome left = playTo(moment).first;
        if (left != outcome) {
            differ.push_back(fmt::format("{} ms: {}", moment / 1ms, testing::PrintToString(left)));
        }
    }
    EXPECT_THAT(differ, testing::IsEmpty()) << "left alone: " << outcome;
}

INSTANTIATE_TEST_SUITE_P(
    AtEveryMoment, ExitSweep,
    testing::Combine(
        testing::Values(CloseCase{.name = "PlainWin", .board = oneRunWins, .stored = oneRunScore},
                        CloseCase{.name = "WinWithASpecialPieceForTheEncore",
                                  .board = encoreWins,
                                  .stored = encoreScore},
                        CloseCase{.name = "ALosingMove",
                                  .board = "a a b a<",
                                  .result = Status::gameover,
                                  .movesleft = 1,
                                  .scorecap = 1000},
                        CloseCase{.name = "AMoveThatDecidesNothing",
                                  .board = oneRunWins,
                                  .result = Status::playing,
                                  .scorecap = 1000}),
        testing::Values("home", "level", "restart")),
    [](const testing::TestParamInfo<ExitSweep::ParamType>& info) {
        return fmt::format("{}By{}", std::get<0>(info.param).name, std::get<1>(info.param));
    });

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
    start(oneRun);  // The win before is stored as its level is left.
    const auto documents = files.documents;
    makeMove();
    settle();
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
