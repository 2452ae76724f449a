// A level as its designer gives it: the board's shape, what stands on it and its limits.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

namespace pookle {

// Cells are numbered from 1, column by column from the left, each from the bottom up. 0 is no cell.
using Cell = int;
using Cells = std::vector<Cell>;

[[nodiscard]] inline bool lists(const Cells& cells, Cell cell) {
    return std::ranges::find(cells, cell) != cells.end();
}

inline constexpr int noLimit = -1;

struct LevelRecord {
    struct BoardSize {
        int columns = 9;
        int rows = 11;
        bool operator==(const BoardSize&) const = default;
    };
    struct TileSize {
        int width = 34;
        int height = 34;
        bool operator==(const TileSize&) const = default;
    };
    struct Pulp {
        Cell cell = 0;
        int layers = 1;
        bool operator==(const Pulp&) const = default;
    };
    struct Keys {
        Cell keyhole = 0;
        Cells keys;
        bool operator==(const Keys&) const = default;
    };
    struct Butterfly {
        Cell start = 0;
        int skips = 0;
        Cells exclude;
        Cells include;
        bool operator==(const Butterfly&) const = default;
    };
    struct Orbs {
        Cell orbkey = 0;
        Cells orbs;
        bool operator==(const Orbs&) const = default;
    };
    struct Pest {
        Cell cell = 0;
        int hits = 0;
        int countdown = 0;  // Seconds.
        bool operator==(const Pest&) const = default;
    };
    struct Crawler {
        Cell cell = 0;
        int hits = 0;
        int countdown = 0;  // Seconds.
        Cells exclude;      // It never freezes these.
        bool operator==(const Crawler&) const = default;
    };

    std::string id;  // The caption; never an index.
    BoardSize boardsize;
    TileSize tilesize;
    Cells blackhole;          // Holes.
    std::vector<Pulp> jelly;  // Dark pulp.
    Cells ing;                // Carrots.
    Cells twirl;              // Crates.
    Cells icing;              // Flowers.
    Cells lock;               // Nets.
    Cells mystery;
    Cells worm;  // Chicks.
    Keys key;
    Cells bomb;  // Dynamite.
    Cells bear;  // Pookle pieces.
    Butterfly parrot;
    int egg = 0;  // Hidden in the mystery pieces.
    Orbs orb;
    Pest pest;
    Crawler crawler;
    Cells frozen;
    Cells nutcracker;  // Toy soldiers, by their heads; each also fills the two cells below.
    int movesleft = noLimit;
    int expires = noLimit;  // Seconds.
    int scorecap = noLimit;

    bool operator==(const LevelRecord&) const = default;
};

// Level n is the record at index n - 1.
using LevelList = std::vector<LevelRecord>;

}  // namespace pookle
