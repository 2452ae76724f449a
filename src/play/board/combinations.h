// What two special pieces do when they are swapped, or a colour bomb with nearly anything.
#pragma once

#include "play/board/keys.h"

namespace pookle {

class Combinations {
public:
    // `marked` is called when a combination has set all its marks: at once, or after its show.
    Combinations(Playfield& field, Keys& keys, Action marked)
        : field_(field), keys_(keys), marked_(std::move(marked)) {}

    // The cells as they stand after the exchange; the swiped piece is on the destination. Answers
    // whether the pair fired.
    bool trycombo(Cell origin, Cell destination);

private:
    void fireLines(Piece& origin, Piece& destination, bool threeWide);
    void implode(Piece& origin, Piece& destination);
    void swallowBoard(Piece& origin, Piece& destination);
    void spreadSpecial(Piece& bomb, const Contents& model);
    void fireSpread(const Contents& model);
    void drainColour(Piece& bomb, char colour);

    void chargeBomb(Piece& bomb);
    void spinBomb(Piece& bomb, Duration swelling, Action markCells);
    void spendBomb(Piece& bomb);

    Playfield& field_;
    Keys& keys_;
    Action marked_;
};

}  // namespace pookle
