#include "play/rules/scan.h"

#include <algorithm>

namespace pookle {
namespace {

constexpr char removed = static_cast<char>(Mark::remove);

void markRuns(std::string& line, char colour, std::size_t length) {
    const std::string run(length, colour);
    for (auto at = line.find(run); at != std::string::npos; at = line.find(run, at + length)) {
        line.replace(at, length, length, removed);
    }
}

bool placeSpecial(std::string& line, Mark mark, int movedPosition, int specialPosition) {
    int position = 0;
    for (char& symbol : line) {
        ++position;
        const bool wanted = movedPosition == anyPosition || position == movedPosition;
        if (symbol == removed && wanted && position != specialPosition) {
            symbol = static_cast<char>(mark);
            return true;
        }
    }
    return false;
}

Mark markOf(char symbol) {
    const auto mark = static_cast<Mark>(symbol);
    const bool isMark = mark == Mark::remove || mark == Mark::striped || mark == Mark::colourBomb;
    return isMark ? mark : Mark::none;
}

Mark mergemarks(Mark earlier, Mark later) {
    if (earlier == Mark::colourBomb || later == Mark::colourBomb) return Mark::colourBomb;
    if (earlier == Mark::none) return later;
    return later == Mark::none ? earlier : Mark::wrapped;
}

// The moved position carries over from line to line on purpose: it decides which runs of four
// leave a striped piece, and the levels are tuned to that.
void scanInto(ScanResult& result, const Grid& grid, const Cells& cells, int& movedPosition) {
    std::string line;
    int specialPosition = anyPosition;
    for (const Cell cell : cells) {
        line += grid[cell].symbol();
        if (movedPosition == anyPosition) continue;
        const int position = static_cast<int>(line.size());
        if (grid[cell].currentmove) movedPosition = position;
        if (grid[cell].special != Special::none) specialPosition = position;
    }

    line = scanline(line, movedPosition, specialPosition);
    if (line.find(removed) != std::string::npos) ++result.lines;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        result.marks[cells[i]] = mergemarks(result.marks[cells[i]], markOf(line[i]));
    }
}

// A wrapped piece that carries nothing else, where a new wrapped piece would take its place. It
// clears no line, so the way that it was made does not count.
bool replacedByItsLike(const Square& square, Mark mark) {
    const Contents like{square.ctypeid, Special::wrapped, square.direction};
    return mark == Mark::wrapped && square.pulp == 0 &&
           static_cast<const Contents&>(square) == like;
}

// Whether the step would leave the board as it was: every marked cell a wrapped piece replaced by
// its like, with no second blast due and no carrot to collect. Its marks come from the colours
// alone, so in a cascade the next scan would find them again, for ever.
bool changesNothing(const Grid& grid, const Marks& marks) {
    bool marked = false;
    for (Cell cell = 1; cell <= grid.layout().size(); ++cell) {
        if (grid[cell].special == Special::waiting) return false;
        if (marks[cell] == Mark::none) continue;
        if (!replacedByItsLike(grid[cell], marks[cell])) return false;
        marked = true;
    }
    return marked &&
           std::ranges::none_of(bottomOf(grid), [&](Cell cell) { return grid[cell].iscarrot(); });
}

}  // namespace

std::string scanline(std::string line, int movedPosition, int specialPosition) {
    bool placed = false;
    for (const char colour : colourtable) {
        for (const std::size_t length : {5U, 4U, 3U}) {
            markRuns(line, colour, length);
            // Marks of earlier colours count too, so two runs side by side make a long one.
            if (placed || length == 3) continue;
            if (line.find(std::string(length, removed)) == std::string::npos) continue;
            const Mark mark = length == 5 ? Mark::colourBomb : Mark::striped;
            placed = placeSpecial(line, mark, movedPosition, specialPosition);
        }
    }
    return line;
}

ScanResult scan(const Grid& grid, bool afterSwap) {
    const Layout& layout = grid.layout();
    ScanResult result{Marks(layout)};
    int movedPosition = afterSwap ? 0 : anyPosition;
    for (int column = 1; column <= layout.columns; ++column) {
        scanInto(result, grid, layout.column(column), movedPosition);
    }
    for (int row = 1; row <= layout.rows; ++row) {
        scanInto(result, grid, layout.row(row), movedPosition);
    }

    // These fire instead of being replaced.
    const bool stillBlock = !afterSwap && changesNothing(grid, result.marks);
    for (Cell cell = 1; cell <= layout.size(); ++cell) {
        Mark& mark = result.marks[cell];
        const Special special = grid[cell].special;
        if ((special == Special::keyhole && mark != Mark::none) ||
            (special == Special::striped && mark == Mark::striped) ||
            (stillBlock && mark == Mark::wrapped)) {
            mark = Mark::remove;
        }
    }
    return result;
}

}  // namespace pookle
