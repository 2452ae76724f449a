#include "platform/desktopdevice.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <memory>
#include <vector>

#include "engine/url.h"

namespace pookle {
namespace {

// Runs a program to its end with nothing of ours open but standard error and the given output.
bool run(std::vector<std::string> command, int output) {
    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_adddup2(&files, output, STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addclosefrom_np(&files, STDERR_FILENO + 1);
    pid_t child = 0;
    const int error =
        posix_spawnp(&child, arguments[0], &files, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    if (error != 0) return false;

    int status = 0;
    while (waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) return false;
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The opener itself cannot be asked: it hands what it does not know to the browser.
bool hasHandler(const std::string& scheme) {
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> answer(std::tmpfile(), std::fclose);
    const std::string type = "x-scheme-handler/" + scheme;
    if (!answer || !run({"xdg-mime", "query", "default", type}, fileno(answer.get()))) return false;
    std::rewind(answer.get());
    const int first = std::fgetc(answer.get());
    return first != EOF && first != '\n';
}

}  // namespace

std::int64_t DesktopDevice::calendarSeconds() const {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::seconds>(now).count();
}

std::size_t DesktopDevice::memoryBytes() const {
    std::size_t mappedPages = 0;
    std::size_t residentPages = 0;
    std::ifstream("/proc/self/statm") >> mappedPages >> residentPages;
    return residentPages * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

bool DesktopDevice::openUrl(const std::string& url) {
    const std::string scheme = urlScheme(url);
    // The opener may run for as long as the browser does, so it is set loose from the game.
    return !scheme.empty() && hasHandler(scheme) &&
           run({"setsid", "--fork", "xdg-open", url}, STDERR_FILENO);
}

}  // namespace pookle
