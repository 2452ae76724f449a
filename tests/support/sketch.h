// A small board drawn as text: a line for each row from the top down, a word for each cell.
//
// A word begins with what stands on the cell:
//     a..f  a colour     .  a filler that takes part in no run     -  a hole
//     z  colour bomb     *  carrot     C  crate     F  flower     W  chick     O  orb
//     S  a toy soldier's head     s  one of his other parts
// and goes on with what is added to it:
//     =  striped for its row     |  striped for its column     +  wrapped     1..3  dark pulp
//     N  net     I  ice     P  pookle     M  mystery     K  key     H  keyhole     Q  orb key
//     B  butterfly     D  dynamite     X  pest     Y  ice crawler     < > ^ v  the next swipe
#pragma once

#include <fmt/ranges.h>

#include <iterator>
#include <sstream>

#include "play/rules/contents.h"
#include "play/rules/layout.h"

namespace pookle {

class Sketch {
public:
    Sketch(const char* text) {  // NOLINT(google-explicit-constructor): tests write bare text
        std::istringstream lines(text);
        for (std::string line; std::getline(lines, line);) {
            std::istringstream words(line);
            Row row{std::istream_iterator<std::string>(words), {}};
            if (!row.empty()) rows_.push_back(std::move(row));
        }
    }

    bool operator==(const Sketch&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const Sketch& sketch) {
        for (const Row& row : sketch.rows_) out << fmt::format("\n{:3}", fmt::join(row, " "));
        return out;
    }

    [[nodiscard]] Layout layout() const {
        return {static_cast<int>(rows_.front().size()), static_cast<int>(rows_.size())};
    }
    std::string& operator[](Cell cell) { return rows_.at(line(cell)).at(place(cell)); }
    const std::string& operator[](Cell cell) const { return rows_.at(line(cell)).at(place(cell)); }

    [[nodiscard]] Cells all(char sign) const {
        Cells cells;
        for (Cell cell = 1; cell <= layout().size(); ++cell) {
            if (has(cell, sign)) cells.push_back(cell);
        }
        return cells;
    }
    // 0 when the sign is not drawn.
    [[nodiscard]] Cell first(char sign) const { return all(sign).empty() ? 0 : all(sign).front(); }

    // Neighbouring columns share no filler colour, so fillers make no run, and no move either.
    [[nodiscard]] char filler(Cell cell) const {
        return static_cast<char>('c' + (layout().columnOf(cell) + 2 * layout().rowOf(cell)) % 4);
    }

    // The colour and special code of a cell; a level record has no way to say these.
    [[nodiscard]] Contents candy(Cell cell) const {
        const char sign = (*this)[cell].front();
        if (sign == code::colourBomb) return {sign, Special::colourBomb};
        const char colour = isColour(sign) ? sign : filler(cell);
        if (has(cell, '=')) return {colour, Special::striped, Direction::horizontal};
        if (has(cell, '|')) return {colour, Special::striped, Direction::vertical};
        return {colour, has(cell, '+') ? Special::wrapped : Special::none};
    }

    // The record with this board in it. Limits, hits, countdowns and skips stay as they are.
    [[nodiscard]] LevelRecord into(LevelRecord record) const {
        record.boardsize = {layout().columns, layout().rows};
        record.blackhole = all('-');
        for (const int layers : {1, 2, 3}) {
            for (const Cell cell : all(static_cast<char>('0' + layers))) {
                record.jelly.push_back({cell, layers});
            }
        }
        record.ing = all('*');
        record.twirl = all('C');
        record.icing = all('F');
        record.lock = all('N');
        record.mystery = all('M');
        record.worm = all('W');
        record.key = {first('H'), all('K')};
        record.bomb = all('D');
        record.bear = all('P');
        record.parrot.start = first('B');
        record.orb = {first('Q'), all('O')};
        record.pest.cell = first('X');
        record.crawler.cell = first('Y');
        record.frozen = all('I');
        record.nutcracker = all('S');
        return record;
    }

private:
    using Row = std::vector<std::string>;

    [[nodiscard]] bool has(Cell cell, char sign) const {
        return (*this)[cell].find(sign) != std::string::npos;
    }
    [[nodiscard]] std::size_t line(Cell cell) const {
        return static_cast<std::size_t>(layout().rows - layout().rowOf(cell));
    }
    [[nodiscard]] std::size_t place(Cell cell) const {
        return static_cast<std::size_t>(layout().columnOf(cell) - 1);
    }

    std::vector<Row> rows_;
};

}  // namespace pookle
