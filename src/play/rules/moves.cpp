#include "play/rules/moves.h"

#include <algorithm>

namespace pookle {
namespace {

// Two cells, seen from a swipe's destination, that make a run with the piece that arrives there.
struct Probe {
    Step first;
    Step second;
};

constexpr Probe rightPair{towards::right, towards::right * 2};
constexpr Probe leftPair{towards::left, towards::left * 2};
constexpr Probe upPair{towards::up, towards::up * 2};
constexpr Probe downPair{towards::down, towards::down * 2};
constexpr Probe upAndDown{towards::up, towards::down};
constexpr Probe leftAndRight{towards::left, towards::right};

struct Try {
    Step swipe;
    std::array<Probe, 4> probes;
};

constexpr std::array<Try, 4> tries{{
    {towards::right, {rightPair, upPair, downPair, upAndDown}},
    {towards::down, {downPair, leftPair, rightPair, leftAndRight}},
    {towards::left, {leftPair, upPair, downPair, upAndDown}},
    {towards::up, {upPair, leftPair, rightPair, leftAndRight}},
}};

bool firesCross(Special special) {
    return special == Special::keyhole || special == Special::lastHit;
}

Combination withColourBomb(const Contents& other) {
    switch (other.special) {
        case Special::colourBomb: return Combination::bombBomb;
        case Special::striped: return Combination::bombStriped;
        case Special::wrapped: return Combination::bombWrapped;
        default: break;
    }
    return isColour(other.ctypeid) && !other.ismystery() ? Combination::bombOther
                                                         : Combination::none;
}

std::optional<PossibleMove> trySwipe(const Grid& grid, Cell mover, const Try& attempt) {
    if (!canswipe(grid, mover, attempt.swipe)) return std::nullopt;
    const Cell destination = grid.layout().neighbour(mover, attempt.swipe);
    const Square& piece = grid[mover];
    if (piece.special != Special::none &&
        combinationOf(piece, grid[destination]) != Combination::none) {
        return PossibleMove{mover, destination, {destination, mover}};
    }
    if (!isColour(piece.ctypeid)) return std::nullopt;

    const auto agrees = [&](Cell cell) {
        return cell != 0 && grid[cell].symbol() == piece.ctypeid;
    };
    for (const Probe& probe : attempt.probes) {
        const Cell first = grid.layout().neighbour(destination, probe.first);
        const Cell second = grid.layout().neighbour(destination, probe.second);
        if (agrees(first) && agrees(second)) {
            return PossibleMove{mover, destination, {first, second, mover}};
        }
    }
    return std::nullopt;
}

// A plain piece whose colour is not dealt yet: it takes part in no run.
constexpr char undealt = code::fixed;

// Whether a reshuffle can deal the cells this colour. It deals a plain piece only a colour that
// completes no run with the colours about it, the hidden colour of a frozen piece among them.
bool canDeal(const Grid& grid, Grid dealt, std::initializer_list<Cell> cells, char colour) {
    for (const Cell cell : cells) {
        if (cell == 0) return false;
        if (grid[cell].isplain()) {
            dealt[cell].ctypeid = colour;
        } else if (grid[cell].symbol() != colour) {
            return false;
        }
    }
    return std::ranges::none_of(cells, [&](Cell cell) {
        return grid[cell].isplain() && completesRun(dealt, cell, colour);
    });
}

// Any dealt move is a mover and the pair that it joins, of one colour; the other plain pieces can
// take colours that make no run with them.
bool canDealMove(const Grid& grid) {
    Grid undealtGrid = grid;
    for (Square& square : undealtGrid) {
        if (square.isplain()) square.ctypeid = undealt;
    }
    for (Cell mover = 1; mover <= grid.layout().size(); ++mover) {
        for (const Try& attempt : tries) {
            if (!canswipe(grid, mover, attempt.swipe)) continue;
            const Cell destination = grid.layout().neighbour(mover, attempt.swipe);
            if (combinationOf(grid[mover], grid[destination]) != Combination::none) return true;
            for (const Probe& probe : attempt.probes) {
                const Cell first = grid.layout().neighbour(destination, probe.first);
                const Cell second = grid.layout().neighbour(destination, probe.second);
                for (const char colour : colourtable) {
                    if (canDeal(grid, undealtGrid, {mover, first, second}, colour)) return true;
                }
            }
        }
    }
    return false;
}

}  // namespace

Combination combinationOf(const Contents& one, const Contents& other) {
    const Special a = one.special;
    const Special b = other.special;
    const bool bothSpecial = a != Special::none && b != Special::none;
    if (bothSpecial && (firesCross(a) || firesCross(b))) {
        return a == b ? Combination::none : Combination::cross;
    }
    if (a == Special::colourBomb) return withColourBomb(other);
    if (b == Special::colourBomb) return withColourBomb(one);
    if (!bothSpecial) return Combination::none;
    if (a != b) return Combination::cross;
    return a == Special::striped ? Combination::stripedStriped : Combination::wrappedWrapped;
}

bool canswipe(const Grid& grid, Cell from, Step direction) {
    const Cell to = grid.layout().neighbour(from, direction);
    return to != 0 && grid[from].canswap() && grid[to].canswap();
}

std::optional<PossibleMove> findmove(const Grid& grid) {
    for (Cell mover = 1; mover <= grid.layout().size(); ++mover) {
        for (const Try& attempt : tries) {
            if (auto move = trySwipe(grid, mover, attempt)) return move;
        }
    }
    return std::nullopt;
}

bool canEverMove(const Grid& grid, bool crawlerCanFreeze) {
    // The pest moves on until it has nowhere to go and vanishes; dynamite goes off.
    const bool hazardAtWork = std::ranges::any_of(
        grid, [](const Square& square) { return square.ispest > 0 || square.hasdynamite; });
    // A move may stand beside ice that hides its colour, which no reshuffle would deal.
    return findmove(grid) || crawlerCanFreeze || hazardAtWork || canDealMove(grid);
}

}  // namespace pookle
