/*
 * Plays the game from splash to finished level, then starts it again on the same documents to see
 * what was kept. Each Sitting is a machine of its own with its own Game, and the documents handed
 * to the second are the only link between them. Moves are found by the game's own rules and made
 * as swipes.
 */
#include "app/game.h"
#include "gameconfig/format.h"
#include "play/rules/moves.h"
#include "play/scene.h"
#include "support/headlesstest.h"

namespace pookle {
namespace {

// One run of the game, from its splash on, on the documents that an earlier run has left.
class Sitting : public CheckedHeadless {
public:
    explicit Sitting(const decltype(HeadlessFiles::documents)& documents = {}) {
        files.documents = documents;
        // The game is constructed before this body runs but reads on from here, so the documents
        // have to be in place before the start.
        game_.start();
        run(8s);
    }

    template <class Control>
    void choose(const Control& control) {
        tap(control);
        run(2s);
    }

    void openRelaxedGrid() {
        choose("menu");
        choose(findText("Relaxed Mode"));
    }

    // Makes the first move that offers itself, until the panel has its buttons.
    bool finishLevel() {
        // The limit of 500 turns, a second each, ends a level that never finishes; the result then
        // is false.
        for (int turn = 0; turn < 500 && !find("nextlevel"); ++turn) {
            Playfield& field = game_.level.scene()->field();
            // A move is looked for only while the field awaits one; otherwise the turn just lets
            // time pass.
            const auto move = field.awaitsMove() ? findmove(field.board.grid()) : std::nullopt;
            if (move) {
                swipe(field.pieceAt(move->mover).view->contentPosition(),
                      field.pieceAt(move->destination).view->contentPosition());
            }
            run(1s);
        }
        return static_cast<bool>(find("nextlevel"));
    }

    [[nodiscard]] const LevelStatus& status() { return game_.level.getlevelstatus(); }

private:
    Game game_{engine};
};

TEST(Progress, TheScoreTheNextLevelAndTheSettingsOutlastARestart) {
    Sitting first;
    first.openRelaxedGrid();
    EXPECT_FALSE(first.find("2"));
    for (const char* id :
         {"1", "objective_close", "settings", "speaker", "ambience", "banner", "hint", "resume"}) {
        first.choose(id);
    }
    ASSERT_TRUE(first.finishLevel());
    const std::string score = comma_value(first.status().score);
    EXPECT_TRUE(first.findText(score));

    Sitting second(first.files.documents);
    second.openRelaxedGrid();
    EXPECT_THAT(second.texts(),
                testing::ElementsAre("Relaxed", "Choose level box.", "1", "1", score, "2", "2"));
    for (const char* id : {"2", "objective_close", "settings"}) second.choose(id);
    EXPECT_EQ(second.status().levelid, 2);
    // Four switches were turned off in the first run, and four off pictures come back: three of
    // this kind and one of the other.
    EXPECT_THAT(second.images("skins/speakoff.png"), testing::SizeIs(3));
    EXPECT_THAT(second.images("skins/lightoff.png"), testing::SizeIs(1));
}

}  // namespace
}  // namespace pookle
