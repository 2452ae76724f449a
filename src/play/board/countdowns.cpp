/*
 * Works out which timers run from two flags and a count of suspensions. Each change goes through
 * apply(), which sets every piece's timer afresh. Pieces with dynamite follow one flag, all others
 * the second.
 */
#include "play/board/countdowns.h"

#include <utility>

namespace pookle {

void Countdowns::start(Piece& piece, Duration period, Action tick) {
    piece.countdown = field_.engine.every(period, std::move(tick));
    apply();
}

void Countdowns::sethazardtimers(bool run) {
    dynamiteRuns_ = run;
    setcreaturetimers(run);
}

void Countdowns::setcreaturetimers(bool run) {
    creaturesRun_ = run;
    apply();
}

Hold Countdowns::suspend() {
    ++suspensions_;
    apply();
    // Each hold gives back one suspension, so of two overlapping holds both must end before
    // anything runs.
    return Hold([this] {
        --suspensions_;
        apply();
    });
}

void Countdowns::apply() {
    for (const BoardCell& cell : field_.board) {
        if (!cell.candy) continue;
        const bool wanted = cell.candy->hasdynamite ? dynamiteRuns_ : creaturesRun_;
        cell.candy->countdown.setRunning(wanted && suspensions_ == 0);
    }
}

}  // namespace pookle
