/*
 * Finds the swaps a grid allows, and plays a chosen one through on a copy to tell the grid, the
 * marks and the points that come of it. Rehearsal does this in its constructor, and its steps meet
 * in marks_: combinations, runs, blasts and obstacles write to it, and only then are the marked
 * cells cleared and the columns let fall. No new pieces are dealt in, so cells emptied by the fall
 * stay empty.
 */
#include "autoplay/forecast.h"

#include <algorithm>
#include <utility>

#include "play/rules/goals.h"
#include "play/rules/moves.h"
#include "play/rules/points.h"

namespace pookle::autoplay {
namespace {

Grid swapped(Grid grid, Move move) {
    // Only the Contents part changes places; the rest of each Square belongs to the cell and
    // stays.
    std::swap<Contents>(grid[move.from], grid[move.to]);
    for (Square& square : grid) square.currentmove = false;
    grid[move.from].currentmove = grid[move.to].currentmove = true;
    return grid;
}

bool accepts(const Grid& grid, Move move) {
    // Asked of the grid before the swap, since two pieces may combine without any run.
    if (combinationOf(grid[move.from], grid[move.to]) != Combination::none) return true;
    // A quick look first, since few swaps bring three of a colour together.
    const Grid after = swapped(grid, move);
    const auto mayMatch = [&](Cell cell) { return completesRun(after, cell, after[cell].ctypeid); };
    return (mayMatch(move.from) || mayMatch(move.to)) &&
           std::ranges::any_of(scan(after, true).marks,
                               [](Mark mark) { return mark != Mark::none; });
}

// A match step without its looks, and without the finer points that nobody works out in advance.
class Rehearsal {
public:
    // The order matters: the blasts must be complete before obstacles are hit, and all marks must
    // stand before the first cell is cleared. scan replaces marks_ whole, which loses nothing, as
    // combine writes none when it answers false.
    Rehearsal(const Grid& grid, Move move)
        : layout_(grid.layout()), grid_(swapped(grid, move)), marks_(layout_) {
        if (!combine(move)) marks_ = scan(grid_, true).marks;
        fireSpecials();
        hitObstacles();
        for (Cell cell = 1; cell <= layout_.size(); ++cell) {
            if (marks_[cell] != Mark::none) clear(cell);
        }
        for (int column = 1; column <= layout_.columns; ++column) fall(layout_.column(column));
    }

    Forecast result() && { return {std::move(grid_), std::move(marks_), points_}; }

private:
    void blast(const Cells& cells) {
        for (const Cell cell : cells) {
            if (grid_[cell].canblast()) marks_[cell] = Mark::remove;
        }
    }

    void blastLine(Cell cell, Direction direction) {
        Cells line = direction == Direction::horizontal ? layout_.row(layout_.rowOf(cell))
                                                        : layout_.column(layout_.columnOf(cell));
        // Obstacles in the line are left to hitObstacles, which reaches them from the cells
        // removed beside them.
        std::erase_if(line, [&](Cell other) { return grid_[other].isobstacle(); });
        blast(line);
    }

    void blastCross(Cell cell) {
        blastLine(cell, Direction::horizontal);
        blastLine(cell, Direction::vertical);
    }

    // What a colour bomb does: every piece of the model's colour goes, as that kind of piece.
    void spread(const Contents& model) {
        for (Cell cell = 1; cell <= layout_.size(); ++cell) {
            Square& square = grid_[cell];
            if (square.symbol() != model.ctypeid) continue;
            marks_[cell] = Mark::remove;
            if (!square.isplain()) continue;
            // A striped model turns the plain pieces of its colour striped, and as they are
            // marked, fireSpecials then sets them off.
            square.special = model.special;
            square.direction = model.direction;
        }
    }

    bool combine(Move move) {
        const Contents one = grid_[move.from];
        const Contents other = grid_[move.to];
        switch (combinationOf(one, other)) {
            case Combination::none: return false;
            case Combination::stripedStriped: blastCross(move.to); break;
            case Combination::cross:
                for (const Cell cell : layout_.around(move.to)) blastCross(cell);
                break;
            case Combination::wrappedWrapped: blast(layout_.widearea(move.from)); break;
            case Combination::bombBomb:
                for (int row = 1; row <= layout_.rows; ++row) blast(layout_.row(row));
                break;
            default: spread(one.special == Special::colourBomb ? other : one); break;
        }
        // Done after the blasts, since spread may have changed these two. Left with their
        // specials, they would go off and score a second time in fireSpecials.
        for (const Cell cell : {move.from, move.to}) {
            marks_[cell] = Mark::remove;
            grid_[cell].special = Special::none;
            points_ += points::specialFired;
        }
        return true;
    }

    bool fire(Cell cell) {
        // Taken off before it acts, so a special goes off once and the loop in fireSpecials must
        // end.
        const Special special = std::exchange(grid_[cell].special, Special::none);
        if (special == Special::none) return false;
        points_ += points::specialFired;
        if (special == Special::striped) {
            blastLine(cell, grid_[cell].direction);
            return true;
        }
        if (special != Special::wrapped) blastCross(cell);
        blast(layout_.around(cell));
        return true;
    }

    void fireSpecials() {
        // Goes round again while anything fired: when cell 20 hits a special in cell 5, the sweep
        // has already passed it, so it fires in the next round.
        for (bool fired = true; std::exchange(fired, false);) {
            for (Cell cell = 1; cell <= layout_.size(); ++cell) {
                if (marks_[cell] == Mark::remove && fire(cell)) fired = true;
            }
        }
    }

    void hitObstacles() {
        for (Cell cell = 1; cell <= layout_.size(); ++cell) {
            // An obstacle marked here does not hit its own neighbours, so a hit goes no further
            // than one step.
            if (marks_[cell] != Mark::remove || grid_[cell].isobstacle()) continue;
            for (const Cell other : layout_.around(cell)) {
                if (grid_[other].isobstacle()) marks_[other] = Mark::remove;
            }
        }
    }

    // Answers whether the piece is still there after the hit.
    static bool withstands(Square& square) {
        // One hit takes off one cover: a square both locked and frozen loses the lock first and
        // stays frozen until the next.
        if (std::exchange(square.islock, false) || std::exchange(square.isfrozen, false)) {
            return true;
        }
        // 3 hits become 2 and the piece stays; 1 becomes 0 and no longer holds it; 0 is left
        // alone.
        const auto hasHitsLeft = [](int& hits) { return hits > 0 && --hits > 0; };
        return hasHitsLeft(square.isworm) || hasHitsLeft(square.ispest) ||
               hasHitsLeft(square.iscrawler);
    }

    static Contents leftBy(Mark mark, char colour) {
        switch (mark) {
            case Mark::striped: return {colour, Special::striped};
            case Mark::wrapped: return {colour, Special::wrapped};
            case Mark::colourBomb: return {code::colourBomb, Special::colourBomb};
            default: return {};
        }
    }

    void clear(Cell cell) {
        Square& square = grid_[cell];
        if (square.issoldier()) {
            --square.isnutcracker;
            return;
        }
        // Filled up before the hit, so hits on such a square do not add up.
        if (square.istwirl) square.pulp = layersOfCrate;
        if (square.pulp > 0) {
            --square.pulp;
            points_ += points::pulpLayer;
        }
        if (withstands(square)) return;
        points_ += marks_[cell] == Mark::remove ? points::emptiedCell : points::specialMade;
        static_cast<Contents&>(square) = leftBy(marks_[cell], square.ctypeid);
    }

    void fall(Cells column) {
        // Black holes are no resting place, so pieces above drop past them.
        std::erase_if(column, [&](Cell cell) { return grid_[cell].isBlackhole(); });
        auto lowestFree = column.begin();
        for (const Cell cell : column) {
            if (grid_[cell].ctypeid == code::empty) continue;
            // Lifted out before it is set down, which also works for a piece already in the lowest
            // free cell.
            const Contents piece = std::exchange<Contents>(grid_[cell], {});
            // A carrot with nothing beneath it leaves the board; lowestFree stays, so a carrot
            // next above follows it out.
            if (piece.iscarrot() && lowestFree == column.begin()) continue;
            static_cast<Contents&>(grid_[*lowestFree++]) = piece;
        }
    }

    Layout layout_;
    Grid grid_;
    Marks marks_;
    int points_ = 0;
};

}  // namespace

std::vector<Move> legalMoves(const Grid& grid) {
    std::vector<Move> moves;
    for (Cell from = 1; from <= grid.layout().size(); ++from) {
        // Two sides are enough to meet each pair once. Both directions go in, as a combination may
        // strike around move.to or move.from and so end differently.
        for (const Step side : {towards::right, towards::up}) {
            const Cell to = grid.layout().neighbour(from, side);
            if (!canswipe(grid, from, side) || !accepts(grid, {from, to})) continue;
            moves.push_back({from, to});
            moves.push_back({to, from});
        }
    }
    return moves;
}

Forecast forecast(const Grid& grid, Move move) {
    return Rehearsal(grid, move).result();
}

}  // namespace pookle::autoplay
