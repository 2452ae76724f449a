/*
 * Exercises DiskFiles, and the progress store on top of it, in a temporary folder on a real disk.
 * progress() and complete() build new stores for each call, so results can pass from one to the
 * next through the files alone. The failures are real ones: a file size limit, a directory in a
 * file's place, and a process killed while saving.
 */
#include "platform/diskfiles.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "gameconfig/progressstore.h"
#include "support/headlesstest.h"
#include "support/scopedenv.h"
#include "support/tempfolder.h"

namespace pookle {
namespace {

namespace fs = std::filesystem;
using testing::UnorderedElementsAre;

// No file of this process can grow beyond a few bytes, as on a disk that is full.
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &before_);
        // The hard limit stays as it was, because an ordinary process that lowered it could not
        // raise it again.
        const rlimit full{.rlim_cur = 16, .rlim_max = before_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
    ~FullDisk() {
        // The limit is lifted before the signal's old handling returns, so no write in between can
        // kill the process.
        setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, handler_);
    }

private:
    rlimit before_{};
    // By default this signal ends the process; ignored, it leaves the write to fail with an error.
    // As a member initializer it takes effect before the constructor's body lowers the limit.
    void (*handler_)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

class OnDisk : public testing::Test {
protected:
    // Each is a new run of the game, which knows only what is on the disk.
    LevelMenuStats progress() {
        StoreFiles stores(files);
        return ProgressStore(stores).openLevelMenuStats();
    }
    void complete(int mode, int level, int score) {
        StoreFiles stores(files);
        ProgressStore(stores).complete(mode, level, score, level + 1);
    }

    [[nodiscard]] std::vector<std::string> listing() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(documents)) {
            names.push_back(entry.path().filename());
        }
        return names;
    }

    TempFolder folder;
    // None of these folders exists, so the first write has to create them.
    fs::path documents = folder.path() / "not/made/yet";
    DiskFiles files{POOKLE_SOURCE_ASSETS, documents};
};

TEST_F(OnDisk, AFailedWriteLeavesTheOldFileWholeAndNothingBesideIt) {
    complete(1, 1, 500);
    {
        // The limit ends with this block, before the file is read again. The 100 bytes written
        // below are well over its 16.
        const FullDisk full;
        EXPECT_FALSE(files.write("levels.json", std::string(100, 'x')));
    }
    EXPECT_EQ(progress().at(1, 1).score, 500);
    EXPECT_THAT(listing(), UnorderedElementsAre("levels.json"));
}

TEST_F(OnDisk, WhatCannotBeReadIsSetAside) {
    // A directory under the file's name cannot be read as a file. It is set aside first, so the
    // torn text that follows gets the name with a 2.
    fs::create_directories(documents / "levels.json");
    complete(1, 1, 500);
    files.write("levels.json", "{ torn");
    complete(1, 1, 300);

    EXPECT_EQ(progress().at(1, 1).score, 300);
    EXPECT_TRUE(fs::is_directory(documents / "levels.json.damaged"));
    EXPECT_EQ(files.read(Directory::documents, "levels.json.damaged2"), "{ torn");
}

TEST_F(OnDisk, AFolderThatCannotBeMadeOnlyFailsTheWrite) {
    // With a plain file of that name in the way, the folder for the second DiskFiles cannot be
    // created.
    files.write("plain", "a file");
    DiskFiles blocked(POOKLE_SOURCE_ASSETS, documents / "plain");
    EXPECT_FALSE(blocked.write("settings.json", "{}"));
    EXPECT_FALSE(blocked.exists(Directory::documents, "settings.json"));
}

TEST_F(OnDisk, BeingKilledWhileSavingLosesNoEarlierResult) {
    // With so small a store the time goes on the disk, and not on its JSON.
    files.write("levels.json", "{}");
    // An earlier result that the child never touches, and which must survive each kill.
    complete(5, 1, 4242);
    Random random(7);
    int best = 0;

    for (int kill = 0; kill < 300; ++kill) {
        // The child saves ever higher scores, and reports each once it has been saved.
        std::array<int, 2> reports{};
        ASSERT_EQ(pipe(reports.data()), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(reports[0]);
            // Starts above the best score on disk, so that each completion is an improvement and
            // leads to a write. The child leaves this loop by being killed or through _exit(),
            // which skips the destructors that belong to the parent.
            for (int score = best + 1;; ++score) {
                complete(1, 1, score);
                if (write(reports[1], &score, sizeof score) < 0) _exit(1);
            }
        }
        // If the parent kept its own copy of the writing end, the loop that drains the pipe would
        // never see its end.
        close(reports[1]);

        // The first save is timed, so that on any machine the kill falls among the next few.
        const auto began = std::chrono::steady_clock::now();
        int reported = 0;
        EXPECT_GT(read(reports[0], &reported, sizeof reported), 0);
        // Waits for a random share of the time that the first save took.
        std::this_thread::sleep_for((std::chrono::steady_clock::now() - began) * random.unit());
        ::kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        while (read(reports[0], &reported, sizeof reported) > 0) continue;
        close(reports[0]);

        const LevelMenuStats stored = progress();
        ASSERT_FALSE(files.exists(Directory::documents, "levels.json.damaged"));
        ASSERT_EQ(stored.at(5, 1).score, 4242);
        best = stored.at(1, 1).score;
        // The child may die after a save but before reporting it, so the disk can be ahead of the
        // last report, though never behind it.
        ASSERT_GE(best, reported);
    }
}

TEST(DocumentsFolder, FollowsTheXdgRules) {
    const ScopedEnv home("HOME", "/home/ann");
    // An empty or relative value is passed over in favour of the folder under HOME, which is set
    // above so that the result does not depend on the machine.
    const std::map<std::string, fs::path> cases{{"/data", "/data/pooklehops"},
                                                {"", "/home/ann/.local/share/pooklehops"},
                                                {"relative", "/home/ann/.local/share/pooklehops"}};
    for (const auto& [value, expected] : cases) {
        const ScopedEnv data("XDG_DATA_HOME", value);
        EXPECT_EQ(defaultDocumentsFolder(), expected);
    }
}

}  // namespace
}  // namespace pookle
