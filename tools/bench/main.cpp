// What a frame and a game cost. A frame's cost is the game's own work: update and draw list.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "common/player.h"
#include "common/studio.h"
#include "platform/desktopdevice.h"
#include "play/board/factory.h"

namespace pookle {
namespace {

constexpr int relaxed = 1;
constexpr int medium = 3;

// A full board that is never won or lost.
const LevelList& endlessLevel() {
    static const LevelList list{{.id = "1", .scorecap = 10'000'000}};
    return list;
}

struct Rig {
    explicit Rig(const LevelList* levels = nullptr) : game(studio.engine, {.levels = levels}) {
        game.startWithoutSplash();
    }

    void start(int levelmode, int levelid) {
        player.enter(levelmode, levelid);
        player.begin();
        // As in a real run, the board and the backdrop are in textures before the first move.
        studio.display.compose(studio.engine);
    }

    double secondsOfFrame() {
        const auto began = std::chrono::steady_clock::now();
        studio.step();
        benchmark::DoNotOptimize(studio.display.compose(studio.engine));
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    }

    Studio studio;
    Game game;
    Player player{studio, game};
};

void cascadeFrame(benchmark::State& state) {
    Rig rig(&endlessLevel());
    rig.start(relaxed, 1);
    while (state.KeepRunning()) {
        if (rig.player.field().atRest()) rig.player.move();
        state.SetIterationTime(rig.secondsOfFrame());
    }
}
BENCHMARK(cascadeFrame)->UseManualTime()->Unit(benchmark::kMillisecond);

// The slowest frame from the swap of a colour bomb with a striped piece until the board rests.
void worstFrame(benchmark::State& state) {
    constexpr Cell centre = 50;
    Rig rig(&endlessLevel());
    rig.start(relaxed, 1);
    while (state.KeepRunning()) {
        Playfield& field = rig.player.field();
        createcandy(field, centre, {.ctypeid = code::colourBomb, .special = Special::colourBomb});
        createcandy(field, centre + 1, {.ctypeid = 'a', .special = Special::striped});
        rig.player.swipe(centre, centre + 1);
        double slowest = rig.secondsOfFrame();
        while (!field.atRest()) slowest = std::max(slowest, rig.secondsOfFrame());
        state.SetIterationTime(slowest);
    }
}
BENCHMARK(worstFrame)->UseManualTime()->Iterations(30)->Unit(benchmark::kMillisecond);

// Enters every level five times. Memory is compared from the end of the first round.
void levelEntries(benchmark::State& state) {
    Rig rig;
    const DesktopDevice machine("desktop");
    const int levels = std::max(static_cast<int>(rig.game.levellist.size()), 1);
    std::size_t drawCalls = 0;
    std::size_t settledBytes = 0;
    for (int entry = 0; state.KeepRunning(); ++entry) {
        if (entry == levels) settledBytes = machine.memoryBytes();
        rig.start(medium, entry % levels + 1);
        drawCalls =
            std::max(drawCalls, rig.studio.display.compose(rig.studio.engine).batches().size());
    }
    state.counters["most_draw_calls"] = static_cast<double>(drawCalls);
    state.counters["growth_MB"] =
        (static_cast<double>(machine.memoryBytes()) - static_cast<double>(settledBytes)) / 1e6;
}
BENCHMARK(levelEntries)->Iterations(300)->Unit(benchmark::kMillisecond);

void gameWithoutWindow(benchmark::State& state) {
    constexpr int mostMoves = 100;
    Headless machine;
    Game game(machine.engine);
    Player player(machine, game);
    game.startWithoutSplash();
    for (int entry = 0; state.KeepRunning(); ++entry) {
        player.enter(medium, entry % static_cast<int>(game.levellist.size()) + 1);
        player.begin();
        for (int moves = 0; moves < mostMoves && player.move(); ++moves) machine.step();
    }
    state.counters["game_seconds"] = {inSeconds(machine.engine.now()), benchmark::Counter::kIsRate};
}
BENCHMARK(gameWithoutWindow)->Iterations(60)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pookle

BENCHMARK_MAIN();
