// The butterfly, which skips to another piece each time its own is removed.
#pragma once

#include "play/board/playfield.h"

namespace pookle {

class Butterfly {
public:
    explicit Butterfly(Playfield& field) : field_(field) {}

    // Answers the butterfly's look on the piece.
    Handle<Node> putbutterfly(Cell cell);

    // Counts a skip. The butterfly hovers, or after its last skip flies away.
    void takeOff(const Piece& leaving);

    // Lands a hovering butterfly. With nowhere to go it hovers on until it is asked again.
    void movebutterfly();

private:
    [[nodiscard]] Cells perches() const;

    Playfield& field_;
    bool hovering_ = false;
};

}  // namespace pookle
