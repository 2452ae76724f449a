#include <gmock/gmock.h>

#include <csignal>

#include "support/realgame.h"

namespace pookle {
namespace {

using testing::HasSubstr;

// A white line above a grey one, and black all around.
bool isSplash(const Screenshot& screen) {
    return screen.shareOf(white, {20, 183, 300, 207}) > 0.04F &&
           screen.shareOf(Color::grey(0.8F), {20, 230, 300, 250}) > 0.04F &&
           screen.shareOf(black, {0, 0, 320, 175}) == 1 &&
           screen.shareOf(black, {0, 260, 320, 480}) == 1;
}

TEST(ExecutableTest, ShowsTheSplashThenTheMeadowAndEndsCleanly) {
    RealGame game;

    ASSERT_TRUE(game.comesToShow(isSplash)) << game.process().errors();
    EXPECT_TRUE(game.comesToShow([](const Screenshot& screen) {
        return screen.shareOf(black, {0, 0, 320, 480}) < 0.01F;
    }));

    EXPECT_EQ(game.process().stop(), 0);
    EXPECT_THAT(game.process().errors(), testing::Not(HasSubstr("missing or damaged")));
}

// As when the terminal that started it closes: the game closes as it does for a termination, which
// plays the move in progress out and keeps what it won.
TEST(ExecutableTest, AHangUpEndsItCleanly) {
    RealGame game;
    ASSERT_TRUE(game.comesToShow(isSplash)) << game.process().errors();
    EXPECT_EQ(game.process().stop(SIGHUP), 0);
}

// Started as by nohup, it outlives the terminal; a termination still ends it cleanly.
TEST(ExecutableTest, AHangUpThatWasIgnoredStaysIgnored) {
    RealGame game({}, {"nohup"});
    ASSERT_TRUE(game.comesToShow(isSplash)) << game.process().errors();
    game.process().send(SIGHUP);
    std::this_thread::sleep_for(5s);
    EXPECT_EQ(game.process().status(), std::nullopt);
    EXPECT_EQ(game.process().stop(), 0);
}

TEST(ExecutableTest, SaysWhyItCannotStart) {
    for (const auto& [flag, complaint] : {std::pair{"--cheat", "--cheat"},
                                          {"--probe=nowhere", "HOST:PORT"},
                                          {"--web-host=file:///", "http://"},
                                          {"--device=desktop", "cannot open a display"}}) {
        Process game(
            {"env", "-i", "WAYLAND_DISPLAY=none", POOKLE_EXECUTABLE, "--documents=.", flag});
        EXPECT_THAT(game.wait(),
                    testing::Optional(testing::AllOf(testing::Gt(0), testing::Lt(128))));
        EXPECT_THAT(game.errors(), HasSubstr(complaint));
    }
}

}  // namespace
}  // namespace pookle
