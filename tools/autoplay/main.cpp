// Plays levels without a window, prints how each game went and checks the scene's promises.

#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <array>
#include <charconv>
#include <cstdlib>
#include <sstream>

#include "autoplay/batch.h"
#include "play/levels.h"
#include "play/rules/modes.h"

namespace pookle::autoplay {
namespace {

// The order must match SceneKind: plansFor turns a position in this list into the enum, and print
// turns it back.
const std::vector<std::string> sceneNames{"live", "copy", "copy2"};
// Indexed by Result, so both must keep the same order.
constexpr std::array resultNames{"won", "lost", "left", "broken"};

struct Flags {
    std::string levels = fmt::format("1-{}", pookle::levels().size());
    std::string modes = fmt::format("1-{}", modeCount);
    int games = 1;
    std::uint64_t seed = 1;
    int jobs = 1;
    bool chaos = false;
    std::string scene = sceneNames.front();
};

// The options keep references to the flags, which must outlive the parsing. Capturing of defaults
// is switched on first because an option takes over these settings when it is added; the help then
// shows the values set in Flags.
void describe(CLI::App& command, Flags& flags) {
    command.option_defaults()->always_capture_default();
    command.add_option("--levels", flags.levels, "As 7, 1-60 or 3,10-12")->type_name("LIST");
    command.add_option("--modes", flags.modes, "From 1 (Relaxed) to 5 (Expert)")->type_name("LIST");
    command.add_option("--games", flags.games, "Of each level in each mode")
        ->check(CLI::Range(1, 1'000'000));
    command.add_option("--seed", flags.seed, "Of the first such game; the others count on from it");
    command.add_option("--jobs", flags.jobs, "Games played side by side")
        ->check(CLI::Range(1, 256));
    command.add_flag(
        "--chaos", flags.chaos,
        "Adds wrong swipes, stray touches, long waits, the options panel and restarts");
    command.add_option("--scene", flags.scene, "The live play scene or an earlier one")
        ->check(CLI::IsMember(sceneNames));
}

// 0 when the text is anything else.
int numberOf(std::string_view text) {
    // std::from_chars leaves the number at 0 when it finds no digits or the value does not fit.
    // Text such as "7x" stops it before the end, which gives 0 as well.
    int number = 0;
    const char* end = text.data() + text.size();
    return std::from_chars(text.data(), end, number).ptr == end ? number : 0;
}

std::vector<int> numbersIn(const std::string& list, int highest, const std::string& option) {
    std::vector<int> numbers;
    // The added comma turns an empty list, or one that ends in a comma, into an empty item, which
    // is refused below. Without it, an empty list would pass and play nothing.
    std::istringstream items(list + ",");
    for (std::string item; std::getline(items, item, ',');) {
        const auto dash = item.find('-');
        // The split is at the first dash: "10-12" gives 10 and 12, while "1-2-3" leaves "2-3" as
        // the end, which reads as 0 and is refused.
        const int first = numberOf(item.substr(0, dash));
        const int last = dash == std::string::npos ? first : numberOf(item.substr(dash + 1));
        // Unreadable numbers arrive as 0 and fail here, as does a range that runs backwards.
        if (first < 1 || last < first || last > highest) {
            throw CLI::ValidationError(
                option, fmt::format("\"{}\" is no number or range within 1-{}", item, highest));
        }
        // Repeats are kept, so "3,3" plays level 3 twice.
        for (int number = first; number <= last; ++number) numbers.push_back(number);
    }
    return numbers;
}

std::vector<Plan> plansFor(const Flags& flags) {
    // The parser has checked the name against the same list, so the search finds it.
    const auto scene =
        static_cast<SceneKind>(std::ranges::find(sceneNames, flags.scene) - sceneNames.begin());
    const std::vector<int> modes = numbersIn(flags.modes, modeCount, "--modes");
    std::vector<Plan> plans;
    for (const int level : numbersIn(flags.levels, static_cast<int>(levels().size()), "--levels")) {
        for (const int mode : modes) {
            for (int game = 0; game < flags.games; ++game) {
                // Each level and mode starts again from the same seed: --seed 5 --games 3 plays 5,
                // 6 and 7 in each. One game can thus be repeated with its own seed and --games 1.
                const std::uint64_t seed = flags.seed + static_cast<std::uint64_t>(game);
                plans.push_back({level, mode, seed, flags.chaos, scene});
            }
        }
    }
    return plans;
}

// One JSON object to a line, flushed at once so that a reader can follow a long batch. A broken
// game also puts its fault and the command that repeats it on the error stream.
void print(const Plan& plan, const Outcome& outcome) {
    fmt::print(R"({{"level":{},"mode":{},"seed":{},"result":"{}","score":{},"moves":{},)"
               R"("seconds":{:.1f}}})"
               "\n",
               plan.level, plan.mode, plan.seed,
               resultNames.at(static_cast<std::size_t>(outcome.result)), outcome.score,
               outcome.moves, inSeconds(outcome.time));
    std::fflush(stdout);
    if (outcome.result != Result::broken) return;
    fmt::print(stderr, "{}autoplay --levels {} --modes {} --games 1 --seed {} --scene {}{}\n\n",
               outcome.fault, plan.level, plan.mode, plan.seed,
               sceneNames.at(static_cast<std::size_t>(plan.scene)), plan.chaos ? " --chaos" : "");
}

int run(int argc, char** argv) {
    CLI::App command("Plays levels through touch events and checks the play scene.", "autoplay");
    Flags flags;
    std::vector<Plan> plans;
    describe(command, flags);
    // The lists are read inside the parser's callback, so a ValidationError from numbersIn is
    // reported like any other bad option. The macro below returns from run on an error and also
    // after the help.
    command.callback([&] { plans = plansFor(flags); });
    CLI11_PARSE(command, argc, argv);

    bool anyBroken = false;
    // The flag has no lock here, so these calls must not overlap, however many jobs there are.
    playAll(plans, flags.jobs, [&](const Plan& plan, const Outcome& outcome) {
        print(plan, outcome);
        anyBroken |= outcome.result == Result::broken;
    });
    return anyBroken ? EXIT_FAILURE : EXIT_SUCCESS;
}

}  // namespace
}  // namespace pookle::autoplay

int main(int argc, char** argv) try {
    return pookle::autoplay::run(argc, argv);
} catch (const std::exception& error) {
    fmt::print(stderr, "autoplay: {}\n", error.what());
    return EXIT_FAILURE;
}
