/*
 * Checks how openUrl() hands links to the desktop, with small shell scripts put first in PATH
 * under the names of its tools. One script says which scheme has a handler and the other writes
 * down the arguments it was given.
 */
#include "platform/desktopdevice.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <fstream>

#include "support/scopedenv.h"
#include "support/tempfolder.h"

namespace pookle {
namespace {

// Stand-ins take the place of the desktop's tools, so that no test ever starts a browser.
class DesktopDeviceTest : public testing::Test {
protected:
    DesktopDeviceTest() {
        // Names a handler for https and prints nothing for other schemes.
        addTool("xdg-mime", R"([ "$3" != x-scheme-handler/https ] || echo browser.desktop)");
        // Writes the number of arguments and the first of them to "opened", in the script's own
        // folder.
        addTool("xdg-open", R"(printf '%s argument: %s\n' "$#" "$1" >"${0%/*}/opened")");
    }

    void addTool(const std::string& name, const std::string& script) const {
        std::ofstream(tools.path() / name) << "#!/bin/sh\n" << script << '\n';
        std::filesystem::permissions(tools.path() / name, std::filesystem::perms::owner_all);
    }

    TempFolder tools;
    ScopedEnv path{"PATH", tools.path().string() + ":/usr/bin:/bin"};
    DesktopDevice device{"desktop"};
};

TEST_F(DesktopDeviceTest, HandsALinkOverUntouchedWithoutWaitingOrLeavingAChild) {
    // The opener cannot end before this pipe is read.
    const auto opened = tools.path() / "opened";
    // Opening a pipe for writing blocks until someone reads it, so an openUrl() that waited for
    // the opener would hang here.
    ASSERT_EQ(mkfifo(opened.c_str(), S_IRWXU), 0);

    // Full of characters that a shell would act on. The capitals show that the scheme is matched
    // regardless of case.
    const std::string link = "HTTPS://a.example/?x=$(false); `false` 'a b' &y=\"1\"";
    ASSERT_TRUE(device.openUrl(link));
    // With WNOHANG a child still running would give 0; -1 means that this process has no children
    // at all.
    EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1);

    std::string line;
    std::getline(std::ifstream(opened), line);
    EXPECT_EQ(line, "1 argument: " + link);
}

TEST_F(DesktopDeviceTest, RefusesWhatNothingHandles) {
    // The last link has a scheme with a handler and is refused for its line break alone.
    for (const char* link : {"fb://page/1", "--help", "/etc/passwd", "", "https://a.example/\n"}) {
        EXPECT_FALSE(device.openUrl(link)) << link;
    }
    const ScopedEnv bareMachine("PATH", tools.path() / "nothing");
    EXPECT_FALSE(device.openUrl("https://a.example/"));
}

}  // namespace
}  // namespace pookle
