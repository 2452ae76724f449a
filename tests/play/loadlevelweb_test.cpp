/*
 * Tests the fetching of a level list from a web host and the fallback to the built-in one. A fake
 * network holds the answer for one address and records the requests, and the id of the level that
 * the scene has entered tells which list it came from. A list is taken whole or not at all, but a
 * good one that is too short is filled up from the built-in levels.
 */
#include "play/loadlevelweb.h"

#include <gmock/gmock.h>

#include "play/levels.h"
#include "play/scene.h"
#include "support/gametest.h"

namespace pookle {
namespace {

const std::string host = "http://127.0.0.1:8000";
const std::string address = host + "/ph2.txt";

std::string openBoard(std::string_view settings) {
    std::string text = "level web\n" + std::string(settings) + "\nboard\n";
    for (int row = 0; row < 11; ++row) text += "o o o o o o o o o\n";
    return text;
}

class RemoteLevels : public GameTest {
public:
    RemoteLevels() : GameTest({}, {.webHost = host}) {}

    Level sceneWithSwitch(bool on) {
        Edition edition = liveEdition();
        edition.remotelevels = on;
        return {game.playContext(), edition};
    }

    // Enters the level and reads its id back: "web" comes from the fetched text, a number from the
    // built-in list.
    static std::string captionOf(Level& level, int levelid) {
        level.jumpstart(3, levelid);
        return level.scene()->field().currentlevel.id;
    }

    [[nodiscard]] auto fetches() const { return std::ranges::count(network.requested, address); }
};

TEST_F(RemoteLevels, AnyFailureGivesTheBuiltInList) {
    const std::string good = openBoard("score 700");
    // A good body does not make up for status 404. In the sixth answer one level without a goal
    // spoils the good one before it.
    const HttpResponse answers[]{
        {.isError = true},
        {.status = 404, .body = good},
        {.status = 200},
        {.status = 200, .body = "<html>Welcome to the hotel's network</html>"},
        {.status = 200, .body = good.substr(0, good.size() / 2)},
        {.status = 200, .body = good + openBoard("moves 30")},
        {.status = 200, .body = std::string(100'000, '\0')},
    };
    for (const HttpResponse& answer : answers) {
        network.answers[address] = answer;
        EXPECT_EQ(loadlevelweb::load(network, host), levels()) << answer.body.substr(0, 40);
    }
}

TEST_F(RemoteLevels, EveryEntryFetchesAndAShortListIsMadeUpFromTheBuiltInOne) {
    network.serve(address, openBoard("score 700"));
    Level level = sceneWithSwitch(true);
    EXPECT_EQ(captionOf(level, 1), "web");
    EXPECT_EQ(captionOf(level, 2), "2");
    // Two entries make two requests, so the first answer is not kept for the second.
    EXPECT_EQ(fetches(), 2);
}

TEST_F(RemoteLevels, NothingIsFetchedWhileTheSwitchIsOff) {
    network.serve(address, openBoard("score 700"));
    Level level = sceneWithSwitch(false);
    EXPECT_EQ(captionOf(level, 1), "1");
    EXPECT_EQ(fetches(), 0);
}

}  // namespace
}  // namespace pookle
