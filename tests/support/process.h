// Child processes for tests that work a program from outside.
#pragma once

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/duration.h"
#include "support/tempfolder.h"

namespace pookle {

// Asks again and again; false when the answer has not been yes in time.
inline bool eventually(const std::function<bool()>& holds, Duration limit = 60s) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!holds()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(50ms);
    }
    return true;
}

inline std::string contentsOf(const std::filesystem::path& file) {
    std::ostringstream contents;
    contents << std::ifstream(file, std::ios::binary).rdbuf();
    return contents.str();
}

// A child process, which outlives neither this object nor the test program.
class Process {
public:
    explicit Process(std::vector<std::string> command) {
        std::vector<char*> words;
        for (auto& word : command) words.push_back(word.data());
        words.push_back(nullptr);
        const auto out = folder_.path() / "out";
        const auto errors = folder_.path() / "errors";
        std::fflush(nullptr);  // Or the child would write what is buffered a second time.
        id_ = fork();
        if (id_ < 0) throw std::runtime_error("cannot start " + command[0]);
        if (id_ > 0) return;
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        // As from a fresh terminal, whatever started the tests: a launcher in the command decides.
        for (const int signal : {SIGHUP, SIGINT, SIGTERM}) std::signal(signal, SIG_DFL);
        if (freopen(out.c_str(), "w", stdout) != nullptr &&
            freopen(errors.c_str(), "w", stderr) != nullptr && chdir(folder_.path().c_str()) == 0) {
            execvp(words[0], words.data());
        }
        _exit(127);
    }
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process() {
        if (!stop()) kill(id_, SIGKILL);
    }

    [[nodiscard]] std::string output() const { return contentsOf(folder_.path() / "out"); }
    [[nodiscard]] std::string errors() const { return contentsOf(folder_.path() / "errors"); }

    // Its exit code, or 128 and the signal that ended it; nothing while it runs.
    std::optional<int> status() {
        if (int raw = 0; !status_ && waitpid(id_, &raw, WNOHANG) == id_) {
            status_ = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
        }
        return status_;
    }
    std::optional<int> wait() {
        eventually([this] { return status().has_value(); });
        return status_;
    }
    // Sends it a signal, and waits for nothing.
    void send(int signal) {
        if (!status()) kill(id_, signal);
    }
    // Asks it to end, and waits.
    std::optional<int> stop(int signal = SIGTERM) {
        send(signal);
        return wait();
    }

private:
    TempFolder folder_;
    pid_t id_ = 0;
    std::optional<int> status_;
};

}  // namespace pookle
