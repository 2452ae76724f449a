/*
 * Closes part of the gap between `score` and `scorebuffer` every 20 ms and passes the new figure
 * to the head-up display and an optional panel.
 */
#include "play/panels/countup.h"

#include <utility>

#include "gameconfig/format.h"

namespace pookle {

void CountUp::start(Handle<Text> panelText) {
    countuptimer_ =
        field_.engine.every(20ms, [this, text = std::move(panelText)] { countupscore(text); });
}

void CountUp::countupscore(const Handle<Text>& panelText) {
    LevelStatus& status = field_.levelstatus;
    const int gap = status.scorebuffer - status.score;
    if (gap == 0) return;

    // Rounds up, so small gaps still close: at 40 percent a gap of 100 moves 40, and a gap of 1
    // moves 1.
    status.score += (gap * field_.edition.countupPercent + 99) / 100;
    if (status.score == status.scorebuffer && endwatchscore_) {
        field_.play(Cue::chaching);
        stop();
    }

    const std::string shown = comma_value(status.score);
    hud_.scorebox.show(shown);
    if (hud_.scorecapbox) {
        hud_.scorecapbox.tickgoal(status.scorebuffer >= field_.currentlevel.scorecap);
    }
    if (panelText) panelText->setText(shown + " points.");
}

}  // namespace pookle
