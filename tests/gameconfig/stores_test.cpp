/*
 * Checks how settings and level progress are read from and saved to two JSON files, and what
 * happens when those files are odd, damaged or cannot be written. A test puts text into
 * files.documents, goes through gameconfig as the game would, and parses what is stored
 * afterwards. The copy of levels.json in the resources directory supplies the progress of a first
 * run and replaces a damaged file. files.writes counts saves, and files.writable makes them fail.
 */
#include <functional>
#include <nlohmann/json.hpp>

#include "support/configtest.h"

namespace pookle {
namespace {

using nlohmann::json;
using testing::HasSubstr;

class Stores : public ConfigTest {
protected:
    // Throws if the file was not written or is not JSON, so a missing save fails the test instead
    // of passing as an empty record.
    json stored(const std::string& name) { return json::parse(files.documents.at(name)); }
    LevelProgress progress(int mode, int level) {
        return gameconfig.getGamelevels().at(mode, level);
    }
};

TEST_F(Stores, AFirstRunHasAllSettingsOnAndOnlyTheFirstLevelsOpen) {
    // No test code saves here: opening the settings and reading one level must be enough to put
    // both files into the documents directory.
    gameconfig.openSettings();
    EXPECT_EQ(progress(3, 1), (LevelProgress{.unlocked = true}));

    EXPECT_EQ(stored("settings.json"), (json{{"soundstate", "on"},
                                             {"musicstate", "on"},
                                             {"bannerstate", "on"},
                                             {"hintstate", "on"}}));
    const json levels = stored("levels.json");
    for (int mode = 1; mode <= 5; ++mode) {
        for (int level = 1; level <= levelcount; ++level) {
            EXPECT_EQ(levels.at(std::to_string(mode)).at(std::to_string(level)),
                      (json{{"unlocked", level == 1 ? "T" : "F"}, {"score", 0}}));
        }
    }
}

TEST_F(Stores, SettingsKeepUnknownKeysAndReadAnythingButOffAsOn) {
    // The number 7 is not "off" and reads as on, and so does the absent bannerstate. The saved
    // hintstate comes from the flag cleared below, not from this text.
    files.documents["settings.json"] =
        R"({"soundstate": "off", "musicstate": 7, "hintstate": "OFF", "theme": ["dark"]})";
    gameconfig.openSettings();
    appconfig.hintstate = false;
    gameconfig.saveSettings();

    EXPECT_EQ(stored("settings.json"), (json{{"soundstate", "off"},
                                             {"musicstate", "on"},
                                             {"bannerstate", "on"},
                                             {"hintstate", "off"},
                                             {"theme", json::array({"dark"})}}));
}

TEST_F(Stores, ACompletionChangesOnlyItsOwnScoreAndTheNextLock) {
    // Starts from the bundled file, so comparing the whole document also catches changes to
    // entries that should be left alone.
    json expected = json::parse(*files.read(Directory::resources, "levels.json"));
    expected["2"]["7"]["score"] = 1200;
    expected["2"]["8"]["unlocked"] = "T";
    expected["2"]["60"]["score"] = 50;

    gameconfig.UpdateLevelCompletion(2, 7, 1200);
    // The last level, 60, has no next one to unlock, so its score is the sole change.
    gameconfig.UpdateLevelCompletion(2, levelcount, 50);

    EXPECT_EQ(stored("levels.json"), expected);
}

// Starting from a score of 500, 501 is a hiscore and is saved. An equal or lower one is not saved
// when the next level is already open, yet 499 still costs one write when that level has to be
// unlocked.
TEST_F(Stores, TheFileIsWrittenOnlyForABetterScoreOrAnUnlock) {
    struct Case {
        int score;
        const char* nextUnlocked;
        bool hiscore;
        int writes;
    };
    for (const auto& [score, nextUnlocked, hiscore, writes] :
         {Case{501, "T", true, 1}, Case{500, "T", false, 0}, Case{499, "T", false, 0},
          Case{499, "F", false, 1}}) {
        SCOPED_TRACE(testing::Message() << score << nextUnlocked);
        files.documents["levels.json"] = json{{"1",
                                               {{"1", {{"unlocked", "T"}, {"score", 500}}},
                                                {"2", {{"unlocked", nextUnlocked}, {"score", 9}}}}}}
                                             .dump();
        // Cleared in each round, so that writes from the round before do not count.
        files.writes = 0;

        EXPECT_EQ(gameconfig.UpdateLevelCompletion(1, 1, score).hiscore, hiscore);
        EXPECT_EQ(files.writes, writes);
        EXPECT_EQ(progress(1, 1).score, std::max(score, 500));
        // Unlocking the next level must not touch its score of 9.
        EXPECT_EQ(progress(1, 2), (LevelProgress{true, 9}));
    }
}

TEST_F(Stores, IllFormedEntriesReadAsOnAFirstRunAndSoundOnesSurvive) {
    files.documents["levels.json"] = R"({
        "1": {"1": {"unlocked": 3, "score": "many"}, "2": [], "3": {"unlocked": "T", "score": -4},
              "4": {"unlocked": "T", "score": 800, "stars": 2}},
        "2": "gone", "owner": "Ann"})";

    // Each field is judged by itself and falls back to its first-run value, which for unlocked is
    // true at level 1 and false elsewhere. Level 3 therefore keeps its "T" while its score of -4
    // becomes 0, and the unusable level 2 reads as locked.
    EXPECT_EQ(progress(1, 1), (LevelProgress{true, 0}));
    EXPECT_EQ(progress(1, 2), (LevelProgress{false, 0}));
    EXPECT_EQ(progress(1, 3), (LevelProgress{true, 0}));
    EXPECT_EQ(progress(2, 1), (LevelProgress{true, 0}));
    EXPECT_EQ(progress(5, 60), (LevelProgress{false, 0}));

    // Saving over ill-formed entries must replace them with usable ones, and still carry along
    // keys that the game does not know, such as "stars" and "owner".
    gameconfig.UpdateLevelCompletion(1, 1, 10);
    gameconfig.UpdateLevelCompletion(2, 1, 20);
    gameconfig.UpdateLevelCompletion(1, 4, 900);
    EXPECT_EQ(progress(1, 2), (LevelProgress{true, 0}));
    EXPECT_EQ(progress(2, 1), (LevelProgress{true, 20}));
    EXPECT_EQ(stored("levels.json")["1"]["4"]["stars"], 2);
    EXPECT_EQ(stored("levels.json")["owner"], "Ann");
}

TEST_F(Stores, EveryDamagedFileIsSetAsideUnderANameOfItsOwn) {
    // A std::map is walked in key order, here the order in which the names are handed out: first
    // no number, then 2, then 3. An empty file and a list at the top level count as damaged too.
    const std::map<std::string, std::string> damaged{{"levels.json.damaged", R"({"1": {"1": {"un)"},
                                                     {"levels.json.damaged2", ""},
                                                     {"levels.json.damaged3", "[1, 2]"}};
    for (const auto& [aside, text] : damaged) {
        files.documents["levels.json"] = text;
        EXPECT_EQ(progress(1, 1), (LevelProgress{true, 0}));
        EXPECT_EQ(files.documents["levels.json"], files.read(Directory::resources, "levels.json"));
    }
    // Checked after all three rounds, so that a later file which overwrote an earlier one would be
    // noticed.
    for (const auto& [aside, text] : damaged) EXPECT_EQ(files.documents.at(aside), text);
}

// A document nested many thousands deep would run the writer out of stack at the next save, so
// one nested deeper than the game could want is damaged. The rest of the file plays no part.
TEST_F(Stores, AFileNestedTooDeepIsSetAsideAndAShallowOneKeptHoweverOdd) {
    struct Store {
        const char* name;
        json players;                // What a player's file might hold.
        std::function<void()> save;  // Reads the file, and saves it with a change.
        // Makes the same change to the expected record that save makes to the file.
        std::function<void(json&)> change;
    };
    // Made different from the bundled file, so the result shows whether the player's progress was
    // kept or replaced.
    json progressed = json::parse(*files.read(Directory::resources, "levels.json"));
    progressed["1"]["1"]["score"] = 500;
    progressed["1"]["2"]["unlocked"] = "T";
    const std::array stores{
        Store{"settings.json",
              {{"soundstate", "off"},
               {"musicstate", "on"},
               {"bannerstate", "on"},
               {"hintstate", "on"}},
              [this] {
                  gameconfig.openSettings();
                  appconfig.hintstate = false;
                  gameconfig.saveSettings();
              },
              [](json& record) { record["hintstate"] = "off"; }},
        Store{"levels.json", progressed, [this] { gameconfig.UpdateLevelCompletion(1, 2, 300); },
              [](json& record) {
                  record["1"]["2"]["score"] = 300;
                  record["1"]["3"]["unlocked"] = "T";
              }},
    };
    // A depth of 2 gives [[]].
    const auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    struct Note {
        std::string value;
        // The limit lies between 64 and 65: nested(63) inside the file's own object makes 64 and
        // is kept, nested(64) makes 65 and is not. Brackets inside a string do not count, however
        // many. Strings that hold an escaped backslash or quote must still be seen to end, or the
        // real nesting behind them would be missed.
        bool kept;
        const char* what;
    };
    // The file is one deeper than its note.
    const std::array notes{
        Note{nested(1), true, "an empty list"},
        Note{nested(63), true, "64 deep"},
        Note{nested(64), false, "65 deep"},
        Note{'"' + std::string(100'000, '[') + R"(\" {")", true, "brackets in a string"},
        Note{R"(["\\", "\"", )" + nested(100'000) + "]", false, "deep after escapes"},
        Note{nested(30'000), false, "30,000 deep"},
        Note{nested(100'000), false, "100,000 deep"},
        Note{nested(1'000'000), false, "a million deep"},
    };
    for (const auto& [note, kept, what] : notes) {
        for (const auto& [name, players, save, change] : stores) {
            SCOPED_TRACE(testing::Message() << name << ", " << what);
            std::string text = players.dump();
            // Position 1 is just after the opening brace, so the note becomes the first entry of
            // the object.
            text.insert(1, R"("note": )" + note + ", ");
            // Replaces the whole directory, which also drops files set aside in earlier rounds.
            // The plain ".damaged" name is therefore free each time.
            files.documents = {{name, text}};

            // The text is parsed here just when it should be kept; otherwise the save is expected
            // to work on the bundled file.
            json expected =
                kept ? json::parse(text) : json::parse(*files.read(Directory::resources, name));
            change(expected);
            testing::internal::CaptureStderr();
            save();
            const std::string console = testing::internal::GetCapturedStderr();

            EXPECT_EQ(stored(name), expected);
            if (kept) {
                EXPECT_THAT(files.documents, testing::SizeIs(1)) << "nothing set aside";
                EXPECT_EQ(console, "");
            } else {
                EXPECT_EQ(files.documents[std::string(name) + ".damaged"], text);
                EXPECT_THAT(console, HasSubstr(std::string(name) + " could not be read"));
            }
        }
    }
}

TEST_F(Stores, AnUnwritableFolderIsMentionedOnceAndProgressHoldsUntilItCanBeSaved) {
    files.documents["levels.json"] = "damaged";
    // Turned off after the damaged text is in place. The calls below then fail both to set that
    // file aside and to save.
    files.writable = false;

    testing::internal::CaptureStderr();
    gameconfig.openSettings();
    gameconfig.saveSettings();
    gameconfig.UpdateLevelCompletion(1, 1, 700);
    const std::string console = testing::internal::GetCapturedStderr();

    EXPECT_THAT(console, HasSubstr("documents directory"));
    // Several failed attempts must give a single line on the console.
    EXPECT_EQ(std::ranges::count(console, '\n'), 1);
    EXPECT_TRUE(progress(1, 2).unlocked);

    files.writable = true;
    // The first save that works also has to write the 700 earned earlier, which until then was
    // held in memory alone, and to set the damaged text aside.
    gameconfig.UpdateLevelCompletion(1, 2, 300);
    EXPECT_EQ(stored("levels.json")["1"]["1"]["score"], 700);
    EXPECT_EQ(files.documents.at("levels.json.damaged"), "damaged");
}

TEST_F(Stores, ADamagedFileThatCouldNotBeSetAsideIsSetAsideByTheNextSaveOfTheOther) {
    files.documents["levels.json"] = "damaged";
    files.writable = false;
    testing::internal::CaptureStderr();
    // The value is of no interest: reading is what discovers the damage, at a time when the file
    // cannot be moved.
    static_cast<void>(progress(1, 1));
    files.writable = true;
    // Saves the settings, not the levels, yet the levels file must be dealt with as well.
    gameconfig.saveSettings();
    testing::internal::GetCapturedStderr();

    EXPECT_EQ(files.documents.at("levels.json.damaged"), "damaged");
    EXPECT_EQ(files.documents.at("levels.json"), files.read(Directory::resources, "levels.json"));
}

}  // namespace
}  // namespace pookle
