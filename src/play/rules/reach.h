// Which cells of a board of a given shape can ever be cleared.
#pragma once

#include "play/rules/layout.h"

namespace pookle {

// Every question takes cell 0, and says no to it.
class Reach {
public:
    Reach(Layout layout, const Cells& holes);

    [[nodiscard]] bool onBoard(Cell cell) const;
    // It is one of three board cells in a line.
    [[nodiscard]] bool byRun(Cell cell) const;
    // A special piece made in a run could clear it. Stripes fly across holes.
    [[nodiscard]] bool byRunOrBlast(Cell cell) const;
    // One of the eight cells around it can be cleared, which is what hits a chick.
    [[nodiscard]] bool byNeighbour(Cell cell) const;

private:
    Layout layout_;
    Cells holes_;
};

}  // namespace pookle
