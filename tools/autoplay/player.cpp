/*
 * Chooses a move by looking one step ahead: each legal move is forecast, and the board after it is
 * valued by the special pieces kept less the work still left. Points, dynamite caught and
 * closeness to goals are added, then a random whim that settles near ties. The value sums up the
 * whole board, so only the difference between two moves means anything. Closeness is worked out
 * once for each choice, on the board before the move.
 */
#include "autoplay/player.h"

#include <algorithm>
#include <cstdlib>

#include "play/rules/goals.h"

namespace pookle::autoplay {
namespace {

// What the player gives to be rid of each thing.
namespace worth {
constexpr float pulpLayer = 10;
constexpr float pulpLayerOnRim = 14;  // Fewer matches pass there.
// Built on the dearer rim layer, so that trading a crate for layersOfCrate layers of pulp is a
// gain of 10 even on the rim.
constexpr float crate = pulpLayerOnRim * layersOfCrate + 10;
constexpr float flower = 3;
constexpr float carrot = 30;
constexpr float carrotRow = 12;
constexpr float net = 25;
constexpr float ice = 14;
constexpr float chickHit = 14;
constexpr float strap = 10;
constexpr float creatureHit = 25;
constexpr float carriedGoal = 35;  // A key, the keyhole, a pookle, an egg, a butterfly, an orb key.
constexpr float hiddenEgg = 20;
constexpr float dynamite = 5;
constexpr float shortFuse = 30;

// What he gives to keep a special piece for a better moment.
constexpr float striped = 14;
constexpr float wrapped = 18;
constexpr float colourBomb = 40;

constexpr float point = 0.001F;
// When points are sought, 1000 of them weigh 20, about two layers of pulp; otherwise they weigh 1.
constexpr float soughtPoint = 0.02F;
constexpr float stir = 1.5F;
constexpr float whim = 2;
}  // namespace worth

constexpr int shortFuseSeconds = 30;

float times(int count, float each) {
    return static_cast<float>(count) * each;
}

// Counts the cells of lower number in the same column, without holes. A cell with four such cells,
// one of them a hole, has 3 rows to go.
float rowsToExit(const Grid& grid, Cell cell) {
    const Cells column = grid.layout().column(grid.layout().columnOf(cell));
    return static_cast<float>(std::ranges::count_if(
        column, [&](Cell other) { return other < cell && !grid[other].isBlackhole(); }));
}

// The work that a cell stands for.
float burdenOf(const Sight& sight, const Grid& grid, Cell cell) {
    const Square& square = grid[cell];
    // These flags are joined into one, so a piece with several of them is charged once.
    const bool carriesGoal = square.iskey || square.isstar || square.isbear || square.isegg ||
                             square.isparrot || square.isorbkey;
    const float layer = grid.layout().onOuterring(cell) ? worth::pulpLayerOnRim : worth::pulpLayer;
    // What takes several hits is charged by the hit, so that partial progress shows: a chick that
    // goes from 3 to 2 lowers the burden from 42 to 28.
    float burden = times(square.pulp, layer) + times(square.isworm, worth::chickHit) +
                   times(square.isnutcracker, worth::strap) +
                   times(square.ispest + square.iscrawler, worth::creatureHit);
    if (carriesGoal) burden += worth::carriedGoal;
    if (square.istwirl) burden += worth::crate;
    if (square.isicing) burden += worth::flower;
    if (square.islock) burden += worth::net;
    if (square.isfrozen) burden += worth::ice;
    if (square.ismystery() && sight.seeksEggs) burden += worth::hiddenEgg;
    // A carrot 3 rows from the exit weighs 30 + 3 * 12 = 66, so each row that it falls is worth
    // 12, even when it does not leave yet.
    if (square.iscarrot()) burden += worth::carrot + worth::carrotRow * rowsToExit(grid, cell);
    return burden;
}

float treasureOf(Special special) {
    switch (special) {
        case Special::striped: return worth::striped;
        case Special::wrapped: return worth::wrapped;
        case Special::colourBomb: return worth::colourBomb;
        default: return 0;
    }
}

// Using up a special piece lowers the sum, so it must earn its price: a striped one costs 14,
// which one inner layer of pulp at 10 does not repay and two do.
float standingOf(const Sight& sight, const Grid& grid) {
    float standing = 0;
    for (Cell cell = 1; cell <= grid.layout().size(); ++cell) {
        standing += treasureOf(grid[cell].special) - burdenOf(sight, grid, cell);
    }
    return standing;
}

// When no move reaches a goal, one beside or below it at least brings new pieces there. From 0 to 1
// for each cell, by the nearest goal.
PerCell<float> nearnessToGoals(const Sight& sight) {
    const Layout& layout = sight.grid.layout();
    PerCell<float> nearness(layout);
    for (Cell goal = 1; goal <= layout.size(); ++goal) {
        const bool outOfReach = sight.grid[goal].iskeyhole != 0;
        // A cell with no more than a flower on it draws no moves towards it.
        if (outOfReach || burdenOf(sight, sight.grid, goal) <= worth::flower) continue;
        for (Cell cell = 1; cell <= layout.size(); ++cell) {
            const int across = std::abs(layout.columnOf(cell) - layout.columnOf(goal));
            const int above = layout.rowOf(cell) - layout.rowOf(goal);
            // Columns and rows above the goal cost 2 each, rows below only half, rounded down. Two
            // columns aside and one row above gives 6, so 2 / 8 = 0.25; three rows straight below
            // gives 1, so 2 / 3.
            const int distance = 2 * across + (above > 0 ? 2 * above : -above / 2);
            // The greatest value is kept, not the sum, so a crowd of far goals does not outweigh a
            // near one.
            nearness[cell] = std::max(nearness[cell], 2 / static_cast<float>(2 + distance));
        }
    }
    return nearness;
}

// The cell on which the piece now on this one stood before the swap.
Cell beforeSwap(Cell cell, Move move) {
    if (cell == move.from) return move.to;
    return cell == move.to ? move.from : cell;
}

float valueOf(const Sight& sight, const PerCell<float>& nearness, Move move) {
    const auto [after, marks, points] = forecast(sight.grid, move);
    float value = standingOf(sight, after) +
                  times(points, sight.seeksPoints ? worth::soughtPoint : worth::point);
    for (Cell cell = 1; cell <= marks.layout().size(); ++cell) {
        if (marks[cell] == Mark::none) continue;
        value += worth::stir * nearness[cell];
        // The marks apply to the board after the swap, but dynamite and fuses are known by the
        // cells before it, so a swapped cell has to be traced back.
        if (const Cell source = beforeSwap(cell, move); sight.grid[source].hasdynamite) {
            // A fuse of exactly 30 seconds is already short and adds 30 instead of 5.
            value += sight.fuses[source] <= shortFuseSeconds ? worth::shortFuse : worth::dynamite;
        }
    }
    return value;
}

}  // namespace

std::optional<Move> chooseMove(const Sight& sight, Random& whim) {
    const PerCell<float> nearness = nearnessToGoals(sight);
    std::optional<Move> best;
    float bestValue = 0;
    for (const Move move : legalMoves(sight.grid)) {
        // The whim is drawn once for each legal move, so a change to their number or order changes
        // the games that a seed gives.
        const float value = valueOf(sight, nearness, move) + worth::whim * whim.unit();
        // The first move is taken whatever its value, since values are often below 0, where
        // bestValue starts. On a tie the earlier move stays.
        if (best && value <= bestValue) continue;
        best = move;
        bestValue = value;
    }
    return best;
}

}  // namespace pookle::autoplay
