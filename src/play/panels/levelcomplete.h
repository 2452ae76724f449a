// The end of a won level: the board's celebration, the bonus tally and the stored result.
#pragma once

#include <string>

#include "play/panels/countup.h"
#include "play/panels/endpanel.h"

namespace pookle {

class LevelComplete {
public:
    LevelComplete(Playfield& field, EndPanel& panel, CountUp& countup)
        : field_(field), panel_(panel), countup_(countup) {}

    void celebrate();
    // The result has gone into the progress store.
    [[nodiscard]] bool stored() const { return stored_; }

private:
    struct Bonus {
        bool earned;
        std::string text;
        int amount;
    };

    void spinPieces();
    void openPanel();
    [[nodiscard]] std::vector<Bonus> bonuses() const;
    void addBonusLine(const Bonus& bonus, float y);
    void addRatingLine(float y);
    void finalStep();

    Playfield& field_;
    EndPanel& panel_;
    CountUp& countup_;
    bool stored_ = false;
};

}  // namespace pookle
