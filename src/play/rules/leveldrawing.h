// One drawing of a level's text, a sign for each cell, and the legend that gives the signs meaning.
#pragma once

#include <span>
#include <string_view>

#include "play/rules/layout.h"

namespace pookle {

// Its members throw BadLevel.
class Drawing {
public:
    // "board", "pulp", "butterfly" or "crawler".
    explicit Drawing(std::string_view name);

    void setRow(int row, std::span<const std::string_view> signs);
    void addTo(LevelRecord& level) const;

    struct Sign {
        char glyph;
        void (*put)(LevelRecord& level, Cell cell);
    };

private:
    std::string_view name_;
    std::span<const Sign> legend_;
    PerCell<const Sign*> signs_;
};

}  // namespace pookle
