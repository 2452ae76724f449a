/*
 * Decides whether levels can be played, by building each record as each mode makes it and testing
 * the result. `readLevels` parses the whole text, then hands the records one by one to
 * `checkLevel`, which runs an Inspection for each mode. The first check that fails throws a
 * BadLevel; on its way out `checkLevel` adds the mode and `readLevels` turns it into a LevelError
 * with the level's number. Within an Inspection `checkCells` goes first, so that later checks can
 * count on occupants that lie on the board and do not overlap.
 */
#include "play/rules/levelchecks.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "play/rules/goals.h"
#include "play/rules/leveltext.h"
#include "play/rules/moves.h"
#include "play/rules/reach.h"

namespace pookle {
namespace {

constexpr int mostLayers = 3;
constexpr int fewestMoves = 10;
constexpr int fewestSeconds = 10;
// A reshuffle deals only the plain pieces anew; with fewer it seldom finds a move.
constexpr int fewestPlainPieces = 12;

constexpr int mostBoxes = 12;
// Of the objectives panel, above its promotion card. The second heading takes the room of two.
constexpr int mostLines = 11;
constexpr int linesOfHeading = 2;

void require(bool holds, std::string_view otherwise) {
    if (!holds) throw BadLevel(std::string(otherwise));
}

// The cell as a list, which is empty for "none".
Cells only(Cell cell) {
    return cell == 0 ? Cells() : Cells{cell};
}

// Keeps duplicates, which `checkCells` needs in order to notice a cell that is taken twice.
Cells joined(std::initializer_list<Cells> parts) {
    Cells all;
    for (const Cells& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

// Checks a level as one mode makes it.
class Inspection {
public:
    explicit Inspection(CurrentLevel level) : level_(std::move(level)) {}

    void run() const {
        checkCells();
        checkCompanions();
        checkNumbers();
        checkSoldiers();
        checkReach();
        checkPlainPieces();
        checkGoalCount();
    }

private:
    void requireAt(Cell cell, bool holds, std::string_view otherwise) const {
        if (holds) return;
        throw BadLevel(fmt::format("{} (column {}, row {})", otherwise, layout_.columnOf(cell),
                                   layout_.rowOf(cell)));
    }

    // The cell and all below it in its column.
    [[nodiscard]] Cells downFrom(Cell cell) const {
        // The walk ends when `neighbour` gives 0 below row 1. With 11 rows, cell 14 (column 2, row
        // 3) gives 14, 13, 12.
        Cells cells;
        for (; cell != 0; cell = layout_.neighbour(cell, towards::down)) cells.push_back(cell);
        return cells;
    }

    [[nodiscard]] Cells boardCells() const {
        Cells cells;
        for (Cell cell = 1; cell <= layout_.size(); ++cell) {
            if (reach_.onBoard(cell)) cells.push_back(cell);
        }
        return cells;
    }

    [[nodiscard]] Cells pulpCells() const {
        Cells cells;
        for (const auto& pulp : level_.jelly) cells.push_back(pulp.cell);
        return cells;
    }

    // The occupants that have to be matched or blasted away.
    [[nodiscard]] Cells goalPieces() const {
        // A netted pookle piece stands in both `bear` and `lock`. Its net is dropped here, or
        // `checkCells` would report the cell as taken twice.
        Cells bareNets = level_.lock;
        std::erase_if(bareNets, [this](Cell cell) { return lists(level_.bear, cell); });
        return joined({level_.twirl, level_.bear, bareNets, level_.mystery, level_.frozen,
                       level_.key.keys, only(level_.key.keyhole), level_.orb.orbs,
                       only(level_.orb.orbkey), only(level_.parrot.start),
                       only(level_.crawler.cell)});
    }

    [[nodiscard]] Cells occupants() const {
        Cells soldiers;
        for (const Cell head : level_.nutcracker) {
            // Must come before the subtraction: with 11 rows, a head on cell 13 (column 2, row 2)
            // would put its third cell on 11, the top of column 1.
            requireAt(head, layout_.rowOf(head) >= 3, "a toy soldier's head is below row 3");
            soldiers.insert(soldiers.end(), {head, head - 1, head - 2});
        }
        return joined({goalPieces(), soldiers, level_.ing, level_.icing, level_.worm, level_.bomb,
                       only(level_.pest.cell)});
    }

    void checkCells() const {
        // Each list is tested by itself, so a net may cover a piece and pulp may lie under one,
        // but no cell may occur twice within a list. `lock` gets its own turn because `occupants`
        // leaves out the nets over pookle pieces, and the butterfly's two lists are joined so that
        // no cell is both included and excluded.
        for (const Cells& cells : {occupants(), level_.lock, pulpCells(), level_.crawler.exclude,
                                   joined({level_.parrot.include, level_.parrot.exclude})}) {
            std::set<Cell> seen;
            for (const Cell cell : cells) {
                requireAt(cell, reach_.onBoard(cell), "something lies on a hole");
                requireAt(cell, seen.insert(cell).second, "a cell is taken twice");
            }
        }
        // Holes cannot go through the loop above, which refuses whatever lies on a hole. A set
        // that is smaller than the list gives a repeated cell away.
        const std::set<Cell> holes(level_.blackhole.begin(), level_.blackhole.end());
        require(holes.size() == level_.blackhole.size(), "a hole is listed twice");
        for (const auto& [cell, layers] : level_.jelly) {
            requireAt(cell, layers >= 1 && layers <= mostLayers, "pulp must have 1 to 3 layers");
            requireAt(cell, !lists(level_.twirl, cell), "pulp lies under a crate");
        }
    }

    void checkCompanions() const {
        // Compares two truths: both must be missing or both present. The orb key below is looser,
        // as it may stand without orbs.
        require(level_.key.keys.empty() == (level_.key.keyhole == 0),
                "keys and a keyhole need each other");
        require(level_.orb.orbs.empty() || level_.orb.orbkey != 0, "orbs need an orb key");
        require(level_.egg <= std::ssize(level_.mystery), "more eggs than mystery pieces");
        require((level_.parrot.start != 0) == (level_.parrot.skips > 0),
                "a butterfly and its skips need each other");
    }

    void checkNumbers() const {
        const auto checkHazard = [](const auto& hazard) {
            // A hazard that is not drawn must have no settings either. A pest that `applyMode`
            // removed is reset as a whole and so passes here.
            if (hazard.cell == 0) {
                return require(hazard.hits == 0 && hazard.countdown == 0, "a hazard is not drawn");
            }
            require(hazard.hits >= 1, "a hazard needs at least one hit");
            require(hazard.countdown >= fewestSeconds, "a countdown is under 10 seconds");
        };
        checkHazard(level_.pest);
        checkHazard(level_.crawler);
        // The limits are tested as the mode has scaled them: 11 moves become 11 * 85 / 100 = 9 in
        // mode 5 and fail, while 12 become 10 and pass.
        require(!level_.hastimer() || level_.expires >= fewestSeconds, "under 10 seconds of time");
        require(!level_.hasmovesleft() || level_.movesleft >= fewestMoves, "under 10 moves");
    }

    // A soldier sinks as the pieces under him go. A hole on the way would tear him apart, and a
    // stretch without neighbours would leave his straps out of reach.
    void checkSoldiers() const {
        require(level_.nutcracker.empty() || level_.pest.cell == 0, "a toy soldier beside a pest");
        for (const Cell head : level_.nutcracker) {
            for (const Cell cell : downFrom(head)) {
                if (!reach_.onBoard(cell)) continue;
                // Each board cell below the head needs a board cell right above it. If row 4 is a
                // hole and row 3 is not, the cell in row 3 fails; if rows 1 to 4 are all holes,
                // they are skipped and the soldier simply ends his way at row 5.
                requireAt(head, cell == head || reach_.onBoard(cell + 1),
                          "a toy soldier stands above a gap");
                // One playable side is enough, but it is asked for at each height from the head
                // down.
                requireAt(head,
                          reach_.byRun(layout_.neighbour(cell, towards::left)) ||
                              reach_.byRun(layout_.neighbour(cell, towards::right)),
                          "a toy soldier has no playable cells beside him");
            }
        }
    }

    void checkReach() const {
        constexpr std::string_view pocket = "a goal is out of reach";
        Cells goals = joined({goalPieces(), pulpCells()});
        for (const Cell cell : boardCells()) {
            // A butterfly or a crawler makes a goal of each board cell that its exclude list does
            // not name, and a carrot does so for its own cell and those below it. A cell may enter
            // `goals` twice, which merely repeats its test.
            const bool perch = level_.parrot.start != 0 && !lists(level_.parrot.exclude, cell);
            const bool ice = level_.crawler.cell != 0 && !lists(level_.crawler.exclude, cell);
            const bool underCarrot = std::ranges::any_of(
                level_.ing, [&](Cell carrot) { return lists(downFrom(carrot), cell); });
            if (perch || ice || underCarrot) goals.push_back(cell);
        }
        for (const Cell cell : goals) requireAt(cell, reach_.byRunOrBlast(cell), pocket);
        // Chicks are held to a different test from the other goals, which is why `goalPieces` does
        // not list them.
        for (const Cell cell : level_.worm) requireAt(cell, reach_.byNeighbour(cell), pocket);
    }

    // With every plain piece in one colour, the search finds a move if any reshuffle can make one.
    void checkPlainPieces() const {
        Grid grid(layout_);
        for (const Cell cell : boardCells()) grid[cell].ctypeid = colourtable.front();
        // Has to follow the filling above, since it empties the occupied cells again. Pulp is no
        // occupant, so a cell with nothing but pulp keeps its plain piece.
        for (const Cell cell : occupants()) grid[cell].ctypeid = code::empty;
        require(
            std::ranges::count_if(grid, &Square::isplain) >= fewestPlainPieces && findmove(grid),
            "too few plain pieces for a reshuffle to find a move");
    }

    void checkGoalCount() const {
        // Adds up numbers and truths alike, a truth counting as 1.
        const auto count = [](auto... present) { return (static_cast<int>(present) + ...); };
        const auto isGoal = [](int total) { return total > 0; };
        const int goals =
            count(std::ranges::count_if(goalTotals(level_).values, isGoal), level_.scorecap > 0);
        const int limits = count(level_.hastimer(), level_.hasmovesleft());

        require(goals > 0, "no goal");
        require(1 + goals + limits <= mostBoxes, "more boxes than the head-up display holds");
        // The heading's room is needed only if there is a limit. With both limits the panel is
        // full at 7 goals, as 7 + 2 + 2 = 11; without limits both this test and the one above
        // allow 11.
        require(goals + (limits > 0 ? linesOfHeading + limits : 0) <= mostLines,
                "more lines than the objectives panel holds");
    }

    // The order of these members matters: `layout_` is built from `level_`, and `reach_` from
    // both.
    CurrentLevel level_;
    Layout layout_{level_.boardsize.columns, level_.boardsize.rows};
    Reach reach_{layout_, level_.blackhole};
};

}  // namespace

void checkLevel(const LevelRecord& record) {
    // Expert first: it leaves out nothing that is drawn, so most faults are found there.
    for (int levelmode = modeCount; levelmode >= 1; --levelmode) {
        try {
            Inspection(applyMode(record, levelmode)).run();
        } catch (const BadLevel& fault) {
            // The mode named is the highest one that fails, since the loop counts down and stops
            // at the first fault.
            throw BadLevel(fmt::format("{}, in mode {}", fault.what(), levelmode));
        }
    }
}

LevelList readLevels(std::string_view text) {
    // Parsing covers the whole text first, so a misspelt setting in the last level is reported
    // before an unplayable first level.
    LevelList list = parseLevels(text);
    for (std::size_t i = 0; i < list.size(); ++i) {
        try {
            checkLevel(list[i]);
        } catch (const BadLevel& fault) {
            throw LevelError(i + 1, fault.what());
        }
    }
    return list;
}

}  // namespace pookle
