// How cells are numbered, and which cells lie around, beside and in line with one another.
#pragma once

#include <vector>

#include "play/rules/levelrecord.h"

namespace pookle {

// A step across the board: columns to the right and rows upwards.
struct Step {
    int right = 0;
    int up = 0;

    bool operator==(const Step&) const = default;
    constexpr Step operator*(int times) const { return {right * times, up * times}; }
};

namespace towards {
inline constexpr Step left{-1, 0};
inline constexpr Step right{1, 0};
inline constexpr Step down{0, -1};
inline constexpr Step up{0, 1};
inline constexpr Step upLeft{-1, 1};
inline constexpr Step downLeft{-1, -1};
inline constexpr Step upRight{1, 1};
inline constexpr Step downRight{1, -1};
}  // namespace towards

// Column 1 is the leftmost and row 1 the lowest. Holes count as cells here.
struct Layout {
    int columns = 9;
    int rows = 11;

    [[nodiscard]] int size() const { return columns * rows; }
    [[nodiscard]] int columnOf(Cell cell) const { return (cell - 1) / rows + 1; }
    [[nodiscard]] int rowOf(Cell cell) const { return (cell - 1) % rows + 1; }

    // 0 beyond the board's edge.
    [[nodiscard]] Cell at(int column, int row) const {
        const bool inside = column >= 1 && column <= columns && row >= 1 && row <= rows;
        return inside ? (column - 1) * rows + row : 0;
    }
    [[nodiscard]] Cell neighbour(Cell cell, Step step) const {
        return at(columnOf(cell) + step.right, rowOf(cell) + step.up);
    }
    [[nodiscard]] bool onOuterring(Cell cell) const;

    [[nodiscard]] Cells column(int number) const;  // From the bottom up.
    [[nodiscard]] Cells row(int number) const;     // From the left.
    // The cells that touch a cell, also across a corner.
    [[nodiscard]] Cells around(Cell centre) const;
    // The 7 by 7 area around a cell, as far as it lies on the board.
    [[nodiscard]] Cells widearea(Cell centre) const;
};

// One value for each cell of a board.
template <class T>
class PerCell {
public:
    explicit PerCell(Layout layout = {})
        : layout_(layout), values_(static_cast<std::size_t>(layout.size())) {}

    [[nodiscard]] const Layout& layout() const { return layout_; }
    T& operator[](Cell cell) { return values_.at(static_cast<std::size_t>(cell - 1)); }
    const T& operator[](Cell cell) const { return values_.at(static_cast<std::size_t>(cell - 1)); }

    auto begin() { return values_.begin(); }
    auto end() { return values_.end(); }
    [[nodiscard]] auto begin() const { return values_.begin(); }
    [[nodiscard]] auto end() const { return values_.end(); }

private:
    Layout layout_;
    std::vector<T> values_;
};

}  // namespace pookle
