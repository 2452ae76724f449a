/*
 * Works out from the board's shape and holes alone which cells could be cleared, each question
 * resting on an earlier one: a cell on the board, a run, a blast from a run, a blast beside the
 * cell.
 */
#include "play/rules/reach.h"

#include <algorithm>

namespace pookle {

Reach::Reach(Layout layout, const Cells& holes) : layout_(layout), holes_(holes) {}

bool Reach::onBoard(Cell cell) const {
    return cell >= 1 && cell <= layout_.size() && !lists(holes_, cell);
}

bool Reach::byRun(Cell cell) const {
    if (!onBoard(cell)) return false;
    for (const Step step : {towards::right, towards::up}) {
        const auto open = [&](int away) { return onBoard(layout_.neighbour(cell, step * away)); };
        // The cell can be last, middle or first of the three. In the leftmost column, for
        // instance, a row serves only if both cells to the right are open.
        if ((open(-2) && open(-1)) || (open(-1) && open(1)) || (open(1) && open(2))) return true;
    }
    return false;
}

bool Reach::byRunOrBlast(Cell cell) const {
    const auto hasRun = [this](const Cells& cells) {
        return std::ranges::any_of(cells, [this](Cell other) { return byRun(other); });
    };
    return onBoard(cell) &&
           (hasRun(layout_.row(layout_.rowOf(cell))) ||
            hasRun(layout_.column(layout_.columnOf(cell))) || hasRun(layout_.around(cell)));
}

bool Reach::byNeighbour(Cell cell) const {
    return onBoard(cell) && std::ranges::any_of(layout_.around(cell),
                                                [this](Cell other) { return byRunOrBlast(other); });
}

}  // namespace pookle
