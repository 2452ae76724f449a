/*
 * Turns a drawing, handed over row by row as words, into entries of a LevelRecord. The constructor
 * picks a legend by the drawing's name, `setRow` looks each word up in it and keeps a pointer to
 * the sign, and `addTo` then calls the `put` function of each cell's sign in cell order. All rows
 * must be set before `addTo`, which follows the pointer of each cell. A soldier spans three cells,
 * so he is put together from the kept signs in a second pass.
 */
#include "play/rules/leveldrawing.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "play/rules/leveltext.h"

namespace pookle {
namespace {

using Sign = Drawing::Sign;
using Record = LevelRecord;

constexpr char soldierGlyph = 'S';

void nothing(Record& /*level*/, Cell /*cell*/) {}

// Adds the cell to each list named in the template arguments: `Q` names two and so gives a pookle
// piece and the net over it.
template <Cells Record::*... lists>
void listed(Record& level, Cell cell) {
    ((level.*lists).push_back(cell), ...);
}

// The number of layers is a template argument because `put` is a plain function pointer and has no
// room for further data.
template <int layers>
void pulp(Record& level, Cell cell) {
    level.jelly.push_back({cell, layers});
}

// 0 means that the place is still free, so a second sign of the same kind throws instead of
// replacing the first.
void single(Cell& place, Cell cell, std::string_view what) {
    if (place != 0) throw BadLevel(fmt::format("more than one {}", what));
    place = cell;
}

// The legends last as long as the program, so a Drawing may keep spans of them and pointers to
// their signs. Their lambdas capture nothing, as they must convert to plain function pointers.
constexpr auto boardLegend = std::to_array<Sign>({
    {'o', nothing},
    {'.', listed<&Record::blackhole>},
    {'V', listed<&Record::ing>},
    {'X', listed<&Record::twirl>},
    {'F', listed<&Record::icing>},
    {'N', listed<&Record::lock>},
    {'?', listed<&Record::mystery>},
    {'C', listed<&Record::worm>},
    {'D', listed<&Record::bomb>},
    {'P', listed<&Record::bear>},
    {'Q', listed<&Record::bear, &Record::lock>},
    {'*', listed<&Record::frozen>},
    {'k', [](Record& level, Cell cell) { level.key.keys.push_back(cell); }},
    {'K', [](Record& level, Cell cell) { single(level.key.keyhole, cell, "keyhole"); }},
    {'@', [](Record& level, Cell cell) { level.orb.orbs.push_back(cell); }},
    {'&', [](Record& level, Cell cell) { single(level.orb.orbkey, cell, "orb key"); }},
    {'B', [](Record& level, Cell cell) { single(level.parrot.start, cell, "butterfly"); }},
    {'%', [](Record& level, Cell cell) { single(level.pest.cell, cell, "pest"); }},
    {'I', [](Record& level, Cell cell) { single(level.crawler.cell, cell, "ice crawler"); }},
    {soldierGlyph, nothing},  // Three of them make one soldier; see `addSoldiers`.
});

// The other drawings may repeat the board's shape, to guide the eye.
constexpr auto pulpLegend = std::to_array<Sign>({
    {'o', nothing},
    {'.', nothing},
    {'1', pulp<1>},
    {'2', pulp<2>},
    {'3', pulp<3>},
});

constexpr auto butterflyLegend = std::to_array<Sign>({
    {'o', nothing},
    {'.', nothing},
    {'+', [](Record& level, Cell cell) { level.parrot.include.push_back(cell); }},
    {'-', [](Record& level, Cell cell) { level.parrot.exclude.push_back(cell); }},
});

constexpr auto crawlerLegend = std::to_array<Sign>({
    {'o', nothing},
    {'.', nothing},
    {'-', [](Record& level, Cell cell) { level.crawler.exclude.push_back(cell); }},
});

std::span<const Sign> legendOf(std::string_view name) {
    if (name == "board") return boardLegend;
    if (name == "pulp") return pulpLegend;
    if (name == "butterfly") return butterflyLegend;
    if (name == "crawler") return crawlerLegend;
    throw BadLevel(fmt::format("unknown drawing \"{}\"", name));
}

void addSoldiers(Record& level, const PerCell<const Sign*>& signs) {
    const Layout& layout = signs.layout();
    const auto isSoldier = [&](Cell cell) {
        return cell != 0 && signs[cell]->glyph == soldierGlyph;
    };
    // Cells count upwards within a column, so the first soldier sign met is a foot.
    for (Cell foot = 1; foot <= layout.size(); ++foot) {
        if (!isSoldier(foot)) continue;
        const Cell head = layout.neighbour(foot, towards::up * 2);
        // Once the head is known to be on the board, `foot + 1` lies between the two in the same
        // column.
        if (!isSoldier(head) || !isSoldier(foot + 1)) {
            throw BadLevel("a toy soldier must be three cells tall");
        }
        level.nutcracker.push_back(head);
        // Goes on above this soldier. Signs on cells 1 to 6 give the heads 3 and 6, while a fourth
        // sign alone would start a new soldier and throw.
        foot = head;
    }
}

}  // namespace

// The name is kept as a view, so the text behind it must outlive the drawing.
Drawing::Drawing(std::string_view name) : name_(name), legend_(legendOf(name)) {}

void Drawing::setRow(int row, std::span<const std::string_view> signs) {
    const Layout& layout = signs_.layout();
    if (std::ssize(signs) != layout.columns) {
        throw BadLevel(fmt::format("row {} of \"{}\" needs {} cells", row, name_, layout.columns));
    }
    int column = 0;
    for (const std::string_view word : signs) {
        // The whole word is compared with a view of one character, so "oo" matches no sign.
        const auto sign = std::ranges::find_if(
            legend_, [&](const Sign& known) { return word == std::string_view(&known.glyph, 1); });
        if (sign == legend_.end()) {
            throw BadLevel(fmt::format(R"(unknown sign "{}" in row {} of "{}")", word, row, name_));
        }
        // The column is raised before its use, as columns count from 1.
        signs_[layout.at(++column, row)] = &*sign;
    }
}

void Drawing::addTo(LevelRecord& level) const {
    for (Cell cell = 1; cell <= signs_.layout().size(); ++cell) signs_[cell]->put(level, cell);
    addSoldiers(level, signs_);
}

}  // namespace pookle
