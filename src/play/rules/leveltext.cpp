/*
 * Reads a level list from one view of the text, which is passed along by reference and shrinks
 * from the front as `takeUntil` and `takeLine` use it up. A level is a caption line, then
 * settings, then a line that names the drawings and the rows below it; the last row ends the
 * level. Words are views into the caller's text, so they are good only as long as it is. Faults
 * are thrown as BadLevel, and `parseLevels` adds the number of the level.
 */
#include "play/rules/leveltext.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <set>

#include "play/rules/leveldrawing.h"

namespace pookle {
namespace {

using Words = std::vector<std::string_view>;

// The carriage return counts as a blank, so lines that end in CR LF read the same.
constexpr std::string_view blanks = " \t\r";
constexpr std::size_t longestCaption = 8;
// Far from where a mode's scaling would overflow.
constexpr int highestNumber = 1'000'000;

// `field` gives a reference into the record, so one table serves to find a setting by name and to
// store its number.
struct Setting {
    std::string_view name;
    int& (*field)(LevelRecord& level);
};

constexpr std::array<Setting, 9> settings{{
    {"moves", [](LevelRecord& level) -> int& { return level.movesleft; }},
    {"seconds", [](LevelRecord& level) -> int& { return level.expires; }},
    {"score", [](LevelRecord& level) -> int& { return level.scorecap; }},
    {"eggs", [](LevelRecord& level) -> int& { return level.egg; }},
    {"butterfly-skips", [](LevelRecord& level) -> int& { return level.parrot.skips; }},
    {"pest-hits", [](LevelRecord& level) -> int& { return level.pest.hits; }},
    {"pest-seconds", [](LevelRecord& level) -> int& { return level.pest.countdown; }},
    {"crawler-hits", [](LevelRecord& level) -> int& { return level.crawler.hits; }},
    {"crawler-seconds", [](LevelRecord& level) -> int& { return level.crawler.countdown; }},
}};

// Takes the text before the first separator off `text`, and that separator too.
std::string_view takeUntil(std::string_view& text, std::string_view separators) {
    const std::string_view front = text.substr(0, text.find_first_of(separators));
    // At the end of the text there is no separator to drop, hence the minimum: "b" alone has a
    // front of 1, and removing 2 would go past the end.
    text.remove_prefix(std::min(front.size() + 1, text.size()));
    return front;
}

// Takes the next line that says something off `text`; no words at the end of it.
Words takeLine(std::string_view& text) {
    Words words;
    while (words.empty() && !text.empty()) {
        std::string_view line = takeUntil(text, "\n");
        // The rest of the line is a remark, even when `#` stands in the middle of a word.
        line = takeUntil(line, "#");
        while (!line.empty()) {
            // Two blanks in a row yield an empty word, which is skipped.
            if (const auto word = takeUntil(line, blanks); !word.empty()) words.push_back(word);
        }
    }
    return words;
}

// The parts of a line between its bars.
std::vector<Words> panesOf(const Words& line) {
    // Starts with one pane, so two bars make three panes, and a pane may be empty. A bar counts
    // only as a word of its own.
    std::vector<Words> panes(1);
    for (const std::string_view word : line) {
        if (word == "|") {
            panes.emplace_back();
        } else {
            panes.back().push_back(word);
        }
    }
    return panes;
}

std::string captionOf(const Words& line) {
    // The size is tested first because the line has no words when the text is empty.
    if (line.size() != 2 || line[0] != "level") throw BadLevel("it must begin with \"level <id>\"");
    const auto isVisible = [](char c) { return c > ' ' && c <= '~'; };
    if (line[1].size() > longestCaption || !std::ranges::all_of(line[1], isVisible)) {
        throw BadLevel(fmt::format("its id must be up to {} plain characters", longestCaption));
    }
    return std::string(line[1]);
}

void applySetting(LevelRecord& level, const Words& line) {
    const auto setting = std::ranges::find(settings, line[0], &Setting::name);
    if (setting == settings.end()) throw BadLevel(fmt::format("unknown setting \"{}\"", line[0]));

    const std::string_view digits = line.size() == 2 ? line[1] : "";
    const char* const last = digits.data() + digits.size();
    // Stays at -1 when there are no digits or the number overflows an int, so the range test below
    // catches both. For "12x" reading stops at the x, short of `last`.
    int number = -1;
    const char* const end = std::from_chars(digits.data(), last, number).ptr;
    if (end != last || number < 0 || number > highestNumber) {
        throw BadLevel(fmt::format("\"{}\" takes one number up to {}", line[0], highestNumber));
    }
    setting->field(level) = number;
}

void once(std::set<std::string_view>& seen, std::string_view name) {
    if (!seen.insert(name).second) throw BadLevel(fmt::format("\"{}\" is given twice", name));
}

// The drawings stand side by side under a line with their names.
void readDrawings(LevelRecord& level, const Words& heading, std::string_view& text) {
    std::vector<Drawing> drawings;
    std::set<std::string_view> seen;
    for (const Words& name : panesOf(heading)) {
        if (name.size() != 1) throw BadLevel("each drawing needs one name");
        once(seen, name[0]);
        drawings.emplace_back(name[0]);
    }

    // The top row is drawn first, so rows count down to 1, the lowest.
    for (int row = Layout().rows; row >= 1; --row) {
        const auto panes = panesOf(takeLine(text));
        if (panes.size() != drawings.size()) {
            throw BadLevel(fmt::format("row {} must have {} drawings", row, drawings.size()));
        }
        for (std::size_t i = 0; i < panes.size(); ++i) drawings[i].setRow(row, panes[i]);
    }
    // Waits until all rows are in, because `addTo` needs a sign in each cell.
    for (const Drawing& drawing : drawings) drawing.addTo(level);
}

LevelRecord readLevel(const Words& firstLine, std::string_view& text) {
    LevelRecord level;
    level.id = captionOf(firstLine);

    std::set<std::string_view> seen;
    // The end of the text and the next level's caption both end the settings, and both mean that
    // no board came. The drawings' line is known by its first word, so "board" has to lead it.
    for (Words line = takeLine(text); !line.empty() && line[0] != "level"; line = takeLine(text)) {
        if (line[0] == "board") {
            readDrawings(level, line, text);
            return level;
        }
        once(seen, line[0]);
        applySetting(level, line);
    }
    throw BadLevel("it has no board");
}

}  // namespace

LevelError::LevelError(std::size_t levelid, std::string_view reason)
    : std::runtime_error(fmt::format("level {}: {}", levelid, reason)) {}

LevelList parseLevels(std::string_view text) {
    LevelList list;
    try {
        Words line = takeLine(text);
        // The body runs at least once, so a text without any words fails in `captionOf` instead of
        // giving an empty list.
        do {
            list.push_back(readLevel(line, text));
            line = takeLine(text);
        } while (!line.empty());
    } catch (const BadLevel& fault) {
        // A record joins the list only when it is complete, so with 2 levels read the fault lies
        // in level 3.
        throw LevelError(list.size() + 1, fault.what());
    }
    return list;
}

}  // namespace pookle
