// The documents folder refuses a save for a while, as a full disk or a read-only remount would.
#include <nlohmann/json.hpp>

#include "app/game.h"
#include "support/headlesstest.h"

namespace pookle {
namespace {

using nlohmann::json;

// The order must match the names in describe, which indexes them by value.
enum class Then { otherFileSaved, closed, closedStillRefused };

struct RefusedCase {
    const char* refused;  // The file whose save the folder refused.
    Then then;
};

// Cuts the file name at its dot, as a test name may hold only letters, digits and underscores:
// "levels.json" and closed give "levelsThenTheGameCloses".
std::string describe(const RefusedCase& refused) {
    constexpr std::array thens{"ThenTheOtherFileIsSaved", "ThenTheGameCloses",
                               "ThenTheGameClosesStillRefused"};
    const std::string file = refused.refused;
    return file.substr(0, file.find('.')) + thens.at(static_cast<std::size_t>(refused.then));
}

void PrintTo(const RefusedCase& refused, std::ostream* out) {
    *out << describe(refused);
}

class RefusedSave : public HeadlessTest, public testing::WithParamInterface<RefusedCase> {
protected:
    RefusedSave() {
        game.startWithoutSplash();
        game.screens.showMainScreen();
        static_cast<void>(game.gameconfig.getGamelevels());  // Both files are on disk.
        run(2s);
    }

    // Changes something that the named file stores, by the game's own route, so that the game
    // itself asks for the save.
    void save(const std::string& name) {
        if (name == SettingsStore::fileName) {
            tap("speaker");
        } else {
            game.gameconfig.UpdateLevelCompletion(1, 1, 700);
        }
    }

    json stored(const std::string& name) { return json::parse(files.documents.at(name)); }

    Game game{engine};
};

TEST_P(RefusedSave, WhatWasHeldIsWrittenByTheNextSaveOfEitherFileOrTheClose) {
    const auto& [refused, then] = GetParam();
    const bool settingsFirst = refused == std::string(SettingsStore::fileName);
    // A copy from before the refused save, to show later that a close without a writable folder
    // leaves both files as they were.
    const auto before = files.documents;

    testing::internal::CaptureStderr();
    files.writable = false;
    save(refused);
    // The folder must recover before the second save or the close, as that is what has to write
    // the held change.
    files.writable = then != Then::closedStillRefused;
    if (then == Then::otherFileSaved) {
        save(settingsFirst ? ProgressStore::fileName : SettingsStore::fileName);
    } else {
        game.close();
    }
    const std::string console = testing::internal::GetCapturedStderr();

    // One line in all, even where the close is refused too: a second refusal must not complain
    // again.
    EXPECT_EQ(std::ranges::count(console, '\n'), 1) << console;
    if (then == Then::closedStillRefused) {
        EXPECT_EQ(files.documents, before);
        return;
    }
    // A file has changed if it was the refused one or if the test saved it as the other. With
    // settings.json refused and then a close, the sound is "off" but the score is still 0.
    const bool settingsSaved = settingsFirst || then == Then::otherFileSaved;
    const bool progressSaved = !settingsFirst || then == Then::otherFileSaved;
    EXPECT_EQ(stored(SettingsStore::fileName)["soundstate"], settingsSaved ? "off" : "on");
    // The keys are the mode and the level that save passes to UpdateLevelCompletion, and 700 is
    // its score.
    EXPECT_EQ(stored(ProgressStore::fileName)["1"]["1"]["score"], progressSaved ? 700 : 0);
}

std::string caseName(const testing::TestParamInfo<RefusedCase>& info) {
    return describe(info.param);
}

INSTANTIATE_TEST_SUITE_P(Later, RefusedSave,
                         testing::Values(RefusedCase{"settings.json", Then::otherFileSaved},
                                         RefusedCase{"levels.json", Then::otherFileSaved},
                                         RefusedCase{"settings.json", Then::closed},
                                         RefusedCase{"levels.json", Then::closed},
                                         RefusedCase{"settings.json", Then::closedStillRefused},
                                         RefusedCase{"levels.json", Then::closedStillRefused}),
                         caseName);

}  // namespace
}  // namespace pookle
