// The real game closed right after a won level: the win is kept.
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include <functional>
#include <map>

#include "autoplay/player.h"
#include "autoplay/table.h"
#include "support/realgame.h"

namespace pookle {
namespace {

constexpr int relaxed = 1;

// The six pieces, by the colour at their middle, as the game draws them.
constexpr std::array<Color, colourtable.size()> pieceColours{{
    {1.0F, 0.67F, 0.27F},
    {0.88F, 0.29F, 0.25F},
    {0.6F, 0.3F, 0.87F},
    {0.67F, 0.86F, 0.23F},
    {0.93F, 0.78F, 0.27F},
    {0.31F, 0.72F, 0.94F},
}};

// Of every pixel in the area.
Color meanOf(const Screenshot& screen, const Rect& area) {
    constexpr float step = 1.0F / Screenshot::pixelsPerPoint;
    Color sum{0, 0, 0};
    float samples = 0;
    for (float y = area.top; y < area.bottom; y += step) {
        for (float x = area.left; x < area.right; x += step) {
            const Color seen = screen.at({x, y});
            sum = {sum.r + seen.r, sum.g + seen.g, sum.b + seen.b};
            ++samples;
        }
    }
    return {sum.r / samples, sum.g / samples, sum.b / samples};
}

// The first level as a player sees it on the screen: read off a windowless twin of the game.
class FirstLevel {
public:
    FirstLevel() {
        autoplay::Table table({.level = 1, .mode = relaxed});
        table.level().jumpstart(relaxed, 1);
        table.run(2s);
        closeButton_ = table.find("objective_close")->contentBounds().centre();
        table.tapIfShown("objective_close");
        table.run(2s);
        scorecap_ = table.field().currentlevel.scorecap;
        scorecapBox_ = table.findText("Score Cap")->parent()->contentBounds();
        cog_ = table.find("settings")->contentBounds().centre();
        table.tapIfShown("settings");
        table.run(2s);
        for (const char* exit : {"home", "level", "restart"}) {
            exits_[exit] = table.find(exit)->contentBounds().centre();
        }
        table.tapIfShown("resume");
        table.run(2s);
        grid_ = table.field().board.grid();
        centres_ = PerCell<Vec2>(grid_.layout());
        for (Cell cell = 1; cell <= grid_.layout().size(); ++cell) {
            if (!grid_[cell].isBlackhole()) centres_[cell] = table.pointOf(cell);
        }
    }

    [[nodiscard]] Vec2 closeButton() const { return closeButton_; }
    [[nodiscard]] Vec2 cog() const { return cog_; }
    [[nodiscard]] Vec2 exit(const std::string& id) const { return exits_.at(id); }
    // Its box turns yellow once the score reaches the cap. A piece that falls in from above the
    // board may cover the box, so the yellow is looked for rather than the blue missed.
    [[nodiscard]] bool scorecapMet(const Screenshot& screen) const {
        return screen.shareOf({1, 0.94F, 0}, scorecapBox_, 0.1F) > 0.1F;
    }
    [[nodiscard]] int scorecap() const { return scorecap_; }
    [[nodiscard]] Vec2 centreOf(Cell cell) const { return centres_[cell]; }

    // A piece that is none of the six, or that is on the move, reads as one that matches nothing.
    [[nodiscard]] Grid read(const Screenshot& screen) const {
        Grid grid = grid_;
        for (Cell cell = 1; cell <= grid.layout().size(); ++cell) {
            if (!grid[cell].isBlackhole()) grid[cell] = Square{{.ctypeid = colourAt(screen, cell)}};
        }
        return grid;
    }

    // Most of the pieces show: no panel lies over the board.
    [[nodiscard]] static bool isBoard(const Grid& grid) {
        const auto pieces = std::ranges::count_if(grid, &Square::isplain);
        const auto cells =
            std::ranges::count_if(grid, [](const Square& square) { return !square.isBlackhole(); });
        return 2 * pieces > cells;
    }

private:
    // By the mean colour of the middle of the piece. The nearest two pieces, the orange and the
    // star, lie 0.11 apart.
    [[nodiscard]] char colourAt(const Screenshot& screen, Cell cell) const {
        const Vec2 centre = centres_[cell];
        const Color seen = meanOf(screen, {centre.x - 4, centre.y - 4, centre.x + 4, centre.y + 4});
        for (std::size_t colour = 0; colour < pieceColours.size(); ++colour) {
            const Color& piece = pieceColours.at(colour);
            if (std::max({std::abs(seen.r - piece.r), std::abs(seen.g - piece.g),
                          std::abs(seen.b - piece.b)}) < 0.05F) {
                return colourtable.at(colour);
            }
        }
        return code::fixed;
    }

    Vec2 closeButton_;
    Vec2 cog_;
    std::map<std::string, Vec2> exits_;
    int scorecap_ = 0;
    Rect scorecapBox_;
    Grid grid_;
    PerCell<Vec2> centres_;
};

// The veil behind an end panel darkens the sky above the panel and the meadow beside it, where a
// caption banner never reaches. As the panel bounces into place it covers that sky for a moment,
// so a screen that shows the veil may be followed by one that does not.
bool showsEndPanel(const Screenshot& screen) {
    const Color meadow = meanOf(screen, {0, 240, 2, 460});
    return screen.shareOf({0.05F, 0.09F, 0.13F}, {0, 1, 320, 12}, 0.08F) > 0.5F &&
           std::max({meadow.r, meadow.g, meadow.b}) < 0.12F;
}

using Clock = std::chrono::steady_clock;

// What the game has come to rest on; neither of the two when time is up.
struct Rest {
    std::optional<Grid> board;  // Once it reads the same twice, a moment apart.
    bool endPanel = false;      // Once an end panel is up.
};

Rest awaitRest(const RealGame& game, const FirstLevel& level, Clock::time_point end) {
    Grid last = level.read(game.screenshot());
    while (Clock::now() < end) {
        std::this_thread::sleep_for(250ms);
        const Screenshot screen = game.screenshot();
        if (showsEndPanel(screen)) return {.endPanel = true};
        Grid now = level.read(screen);
        if (FirstLevel::isBoard(now) && std::ranges::equal(now, last, std::equal_to<Contents>())) {
            return {.board = std::move(now)};
        }
        last = std::move(now);
    }
    return {};
}

// A screen may still be on its way in when it first shows: a tap that it misses is made again.
bool tapUntil(const RealGame& game, Vec2 point,
              const std::function<bool(const Screenshot&)>& next) {
    constexpr int tries = 3;
    for (int attempt = 0; attempt < tries; ++attempt) {
        std::this_thread::sleep_for(500ms);
        game.tap(point);
        if (eventually([&] { return next(game.screenshot()); }, 8s)) return true;
    }
    return false;
}

// Goes from the main menu to the level grid of the Relaxed mode.
void openRelaxedGrid(const RealGame& game) {
    ASSERT_TRUE(tapUntil(game, {160, 220}, landmarks::modes));
    ASSERT_TRUE(tapUntil(game, {160, 83}, landmarks::levelGrid)) << "Relaxed";
}

// Goes on from there to the first level, and closes its objectives.
void enterFirstLevel(const RealGame& game, const FirstLevel& level) {
    ASSERT_NO_FATAL_FAILURE(openRelaxedGrid(game));
    ASSERT_TRUE(tapUntil(game, {49, 103}, landmarks::objectives)) << "level 1";
    ASSERT_TRUE(tapUntil(game, level.closeButton(), [&](const Screenshot& screen) {
        return FirstLevel::isBoard(level.read(screen));
    }));
}

// Makes the move that a quick player would on the board at rest; false when there is none.
bool swipeAsAQuickPlayer(const RealGame& game, const FirstLevel& level, const Grid& board,
                         Random& whim) {
    const autoplay::Sight sight{
        .grid = board, .fuses = PerCell<int>(board.layout()), .seeksPoints = true};
    const auto move = autoplay::chooseMove(sight, whim);
    if (move) game.swipe(level.centreOf(move->from), level.centreOf(move->to));
    return move.has_value();
}

// Plays the first level of the Relaxed mode as a quick player would, and ends the game as soon as
// the panel of the won level opens, while its tally still counts.
TEST(RealClosing, AWinIsKeptWhenTheWindowClosesRightAfterIt) {
    const FirstLevel level;
    RealGame game;
    ASSERT_TRUE(game.comesToShow(landmarks::mainMenu)) << game.process().errors();
    ASSERT_NO_FATAL_FAILURE(enterFirstLevel(game, level));

    Random whim(1);
    const auto end = Clock::now() + 3min;
    Rest rest = awaitRest(game, level, end);
    for (; rest.board; rest = awaitRest(game, level, end)) {
        swipeAsAQuickPlayer(game, level, *rest.board, whim);
    }
    // Judged by the screen that ended the play: a fresh look could fall on the panel's bounce.
    ASSERT_TRUE(rest.endPanel) << "the level is not won";
    ASSERT_EQ(game.process().stop(), 0) << game.process().errors();

    const auto progress = nlohmann::json::parse(contentsOf(game.documents() / "levels.json"))
                              .at(std::to_string(relaxed));
    EXPECT_GE(progress.at("1").at("score").get<int>(), level.scorecap());
    EXPECT_EQ(progress.at("2").at("unlocked"), "T");
}

// An exit of the options panel, and the screen that it leads to; or, without a screen, the close
// of the game while the panel is up.
struct RealExit {
    const char* id;
    std::function<bool(const Screenshot&)> arrival;
    friend void PrintTo(const RealExit& exit, std::ostream* out) { *out << exit.id; }
};

// Plays until a swipe reaches the score cap and opens the options panel at once, while the board
// still falls, to leave by the exit. False when the level could not be left so: the swipe that
// reached the cap came to rest first. The close is left to the caller.
bool leaveAsTheWinFalls(const RealGame& game, const FirstLevel& level, const RealExit& exit) {
    constexpr Duration watch = 1200ms;
    Random whim(2);
    const auto end = Clock::now() + 3min;
    for (Rest rest = awaitRest(game, level, end); rest.board; rest = awaitRest(game, level, end)) {
        if (!swipeAsAQuickPlayer(game, level, *rest.board, whim)) continue;
        const bool capped = eventually([&] { return level.scorecapMet(game.screenshot()); }, watch);
        if (!capped) continue;

        game.tap(level.cog());
        std::this_thread::sleep_for(1s);  // The panel drops in.
        if (!landmarks::levelOptions(game.screenshot())) return false;
        if (!exit.arrival) return true;
        game.tap(level.exit(exit.id));
        return eventually([&] { return exit.arrival(game.screenshot()); }, 8s);
    }
    return false;
}

// A patch of a level box beside its number: green when the level is open, wood when it is locked.
Color boxPatch(const Screenshot& screen, int level) {
    const Vec2 centre{49 + 54 * static_cast<float>(level - 1), 103};
    return meanOf(screen, {centre.x - 16, centre.y - 16, centre.x - 9, centre.y - 9});
}

float distance(const Color& one, const Color& other) {
    return std::abs(one.r - other.r) + std::abs(one.g - other.g) + std::abs(one.b - other.b);
}

class RealLeaving : public testing::TestWithParam<RealExit> {};

// The level is left under the options panel in the moment between the winning swipe and the
// board's rest. The win is on disk, and the level grid of the game started anew shows the next
// level open.
TEST_P(RealLeaving, AWinIsKeptWhenTheLevelIsLeftUnderTheOptionsPanelBeforeTheBoardRests) {
    const FirstLevel level;
    // About one game in eight rests before the panel is up. A game takes up to three minutes, and
    // the test ten in all.
    constexpr int games = 6;
    const auto lastStart = Clock::now() + 6min;
    std::string progress;
    for (int tries = 0; tries < games && progress.empty() && Clock::now() < lastStart; ++tries) {
        RealGame game;
        ASSERT_TRUE(game.comesToShow(landmarks::mainMenu)) << game.process().errors();
        ASSERT_NO_FATAL_FAILURE(enterFirstLevel(game, level));
        const bool left = leaveAsTheWinFalls(game, level, GetParam());
        ASSERT_EQ(game.process().stop(), 0) << game.process().errors();
        if (left) progress = contentsOf(game.documents() / "levels.json");
    }
    ASSERT_FALSE(progress.empty()) << "no game was left as the win fell";
    const auto relaxedProgress = nlohmann::json::parse(progress).at(std::to_string(relaxed));
    EXPECT_GE(relaxedProgress.at("1").at("score").get<int>(), level.scorecap());
    EXPECT_EQ(relaxedProgress.at("2").at("unlocked"), "T");

    RealGame again({}, {}, {{"levels.json", progress}});
    ASSERT_TRUE(again.comesToShow(landmarks::mainMenu)) << again.process().errors();
    ASSERT_NO_FATAL_FAILURE(openRelaxedGrid(again));
    std::this_thread::sleep_for(1s);
    const Screenshot grid = again.screenshot();
    EXPECT_LT(distance(boxPatch(grid, 2), boxPatch(grid, 1)),
              distance(boxPatch(grid, 2), boxPatch(grid, 3)))
        << "level 2 is shown open";
    EXPECT_EQ(again.process().stop(), 0) << again.process().errors();
}

INSTANTIATE_TEST_SUITE_P(
    ByEachWayOut, RealLeaving,
    testing::Values(RealExit{"home", landmarks::mainMenu}, RealExit{"level", landmarks::modes},
                    RealExit{"restart", landmarks::objectives}, RealExit{"close", nullptr}),
    [](const testing::TestParamInfo<RealExit>& info) { return std::string(info.param.id); });

}  // namespace
}  // namespace pookle
