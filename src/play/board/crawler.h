// The ice crawler: each time its countdown ends it freezes a few pieces.
#pragma once

#include "play/board/hints.h"

namespace pookle {

class Crawler {
public:
    Crawler(Playfield& field, Countdowns& countdowns, Hints& hints)
        : field_(field), countdowns_(countdowns), hints_(hints) {}

    void putcrawler(const LevelRecord::Crawler& record);

private:
    [[nodiscard]] Cells pickfreezecells() const;
    void freeze(const Piece& crawler);

    Playfield& field_;
    Countdowns& countdowns_;
    Hints& hints_;
};

}  // namespace pookle
