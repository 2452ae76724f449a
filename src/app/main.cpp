// The executable: the game on the desktop's own services.

#include <fmt/core.h>
#include <malloc.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <cstdlib>
#include <random>
#include <string>

#include "app/config.h"
#include "app/game.h"
#include "platform/curlnetwork.h"
#include "platform/desktopdevice.h"
#include "platform/diskfiles.h"
#include "platform/frameloop.h"
#include "platform/openalmixer.h"
#include "platform/resources.h"

namespace pookle {
namespace {

// The terminal that started the game has gone. The window's toolkit answers a termination with the
// close that plays the last move out and keeps what it won, and a hang-up is to end the same way.
extern "C" void closeOnHangup(int /*signal*/) {
    std::raise(SIGTERM);
}

// Whoever started the game with hang-ups ignored, as nohup does, wants it to outlive its terminal.
// So the hang-up is taken over only while it has its default action, the rule by which the window's
// toolkit takes over an interrupt and a termination.
void closeOnHangupUnlessIgnored() {
    struct sigaction inherited {};
    if (sigaction(SIGHUP, nullptr, &inherited) == 0 && inherited.sa_handler == SIG_DFL) {
        std::signal(SIGHUP, closeOnHangup);
    }
}

// What a phone would supply.
struct Flags {
    std::string documents = defaultDocumentsFolder();
    std::string device = "desktop";
    std::string webHost;
    std::string probe = "example.com:80";
};

std::string checkWebHost(const std::string& url) {
    const bool isWeb = url.starts_with("http://") || url.starts_with("https://");
    return isWeb ? "" : "must begin with http:// or https://";
}

std::string checkProbe(const std::string& address) {
    const auto colon = address.rfind(':');
    if (colon == std::string::npos || colon == 0) return "must be HOST:PORT";
    return CLI::Range(1, 65535)(address.substr(colon + 1));
}

void describe(CLI::App& command, Flags& flags) {
    command.set_version_flag("--version",
                             fmt::format("{} {}", buildMetadata.appName, buildMetadata.version));
    command.option_defaults()->always_capture_default();
    command.add_option("--documents", flags.documents, "Where settings and progress are kept")
        ->type_name("DIR");
    command.add_option("--device", flags.device, "The device model that the game is told")
        ->type_name("MODEL");
    command.add_option("--web-host", flags.webHost, "Stands in for the maker's web host")
        ->type_name("URL")
        ->check(checkWebHost);
    command.add_option("--probe", flags.probe, "Is connected to, to see whether the network is up")
        ->type_name("HOST:PORT")
        ->check(checkProbe);
}

void play(const Flags& flags) {
    // Left to itself, the allocator keeps the room that the largest decoded picture once took.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);

    const auto resources = findResources();
    DiskFiles files(resources, flags.documents);
    Display display({.title = std::string(buildMetadata.appName), .icon = resources / "icon.png"},
                    files, resources);
    closeOnHangupUnlessIgnored();
    OpenAlMixer mixer(files);
    CurlNetwork network(flags.probe);
    DesktopDevice device(flags.device);
    Engine engine({files, display, mixer, network, device}, std::random_device()(),
                  contentSettingsFor(flags.device));

    Game game(engine, {.webHost = flags.webHost});
    game.start();
    FrameLoop(engine, display).run([&device] { return device.exitRequested(); });
    game.close();
}

}  // namespace
}  // namespace pookle

int main(int argc, char** argv) try {
    CLI::App command("A match-three puzzle game.", "pooklehops");
    pookle::Flags flags;
    pookle::describe(command, flags);
    CLI11_PARSE(command, argc, argv);
    pookle::play(flags);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    fmt::print(stderr, "pooklehops: {}\n", error.what());
    return EXIT_FAILURE;
}
