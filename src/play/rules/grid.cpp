/*
 * Answers questions about the shape and colours of the board without changing it. endsOf() strips
 * the holes from a row or column, and both edgesOf() and bottomOf() build on it. Cell 0 stands for
 * "no cell" throughout, which lets a cell be tested like a flag. completesRun() looks for threes
 * around a cell, and dumpcells() prints the board through describe().
 */
#include "play/rules/grid.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

namespace pookle {
namespace {

// The line is taken by value because the holes are erased from it. Cells 3, 12 and 21 with a hole
// at 3 give {12, 21}; a hole between the ends makes no difference, and a line of nothing but holes
// gives {0, 0}.
std::pair<Cell, Cell> endsOf(const Grid& grid, Cells line) {
    std::erase_if(line, [&](Cell cell) { return grid[cell].isBlackhole(); });
    if (line.empty()) return {0, 0};
    return {line.front(), line.back()};
}

// A striped 'a' under a net, on two layers of pulp, reads "a1N..".
std::string describe(const Square& square) {
    std::string text(1, square.ctypeid);
    if (square.special != Special::none) text += static_cast<char>(square.special);
    const std::initializer_list<std::pair<bool, char>> flags{
        {square.istwirl, 'C'},       {square.isicing, 'F'},    {square.islock, 'N'},
        {square.ismystery(), 'M'},   {square.isbear, 'P'},     {square.isegg, 'E'},
        {square.isparrot, 'B'},      {square.iskey, 'K'},      {square.isstar, 'H'},
        {square.isorb, 'O'},         {square.isorbkey, 'Q'},   {square.isfrozen, 'I'},
        {square.hasdynamite, 'D'},   {square.isworm > 0, 'W'}, {square.ispest > 0, 'X'},
        {square.iscrawler > 0, 'Y'}, {square.issoldier(), 'S'}};
    for (const auto& [isSet, letter] : flags) {
        if (isSet) text += letter;
    }
    // `pulp` must not be negative, as the cast would turn it into a huge length.
    return text.append(static_cast<std::size_t>(square.pulp), '.');
}

}  // namespace

Edges edgesOf(const Grid& grid, Cell cell) {
    const Layout& layout = grid.layout();
    // Relies on the layout listing a column from the bottom up and a row from left to right.
    const auto [bottom, top] = endsOf(grid, layout.column(layout.columnOf(cell)));
    const auto [left, right] = endsOf(grid, layout.row(layout.rowOf(cell)));
    return {top, bottom, left, right};
}

Cells bottomOf(const Grid& grid) {
    Cells bottom;
    for (int column = 1; column <= grid.layout().columns; ++column) {
        // A column made up of holes gives 0 and is left out, so the result can be shorter than the
        // number of columns.
        if (const Cell lowest = endsOf(grid, grid.layout().column(column)).first) {
            bottom.push_back(lowest);
        }
    }
    return bottom;
}

// Reads the neighbours and not the cell itself, so it can be asked about a colour before that is
// placed.
bool completesRun(const Grid& grid, Cell cell, char colour) {
    const auto agrees = [&](Step step) {
        const Cell other = grid.layout().neighbour(cell, step);
        // The test for 0 must come first, since a step off the board leads to no square.
        return other != 0 && grid[other].ctypeid == colour;
    };
    return std::ranges::any_of(std::array{towards::up, towards::right}, [&](Step axis) {
        // The cell may be the first, the middle or the last of the three, hence three patterns on
        // each axis.
        return (agrees(axis) && agrees(axis * 2)) || (agrees(axis) && agrees(axis * -1)) ||
               (agrees(axis * -1) && agrees(axis * -2));
    });
}

std::string dumpcells(const Grid& grid) {
    std::string text;
    for (int row = grid.layout().rows; row >= 1; --row) {
        for (const Cell cell : grid.layout().row(row)) {
            // Pads to seven characters to keep the columns straight; a longer description is not
            // cut and pushes the rest of its row along.
            text += fmt::format("{:<7}", describe(grid[cell]));
        }
        text += '\n';
    }
    return text;
}

}  // namespace pookle
