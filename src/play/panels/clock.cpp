/*
 * Shows the time left once a second, then takes a second off, and reports when none remains.
 */
#include "play/panels/clock.h"

#include <fmt/format.h>

namespace pookle {
namespace {

constexpr int fewSeconds = 10;

}  // namespace

void LevelClock::start() {
    if (!field_.currentlevel.hastimer() || field_.levelstatus.decided()) return;
    clocktimer_ = field_.engine.every(1s, [this] { clocktick(); });
    clocktimer_.setRunning(!paused_);
}

void LevelClock::setPaused(bool paused) {
    paused_ = paused;
    clocktimer_.setRunning(!paused);
}

void LevelClock::clocktick() {
    int& expires = field_.currentlevel.expires;
    // Tested before the countdown: a limit of 60 shows 01:00 on the first tick, 00:01 on the 60th
    // and expires on the 61st.
    if (expires == 0) {
        timebox_.show(std::string(field_.edition.texts.expired));
        return expired_();
    }
    timebox_.show(fmt::format("{:02}:{:02}", expires / 60, expires % 60));
    --expires;
    ++field_.levelstatus.elapsed;
    if (expires <= fewSeconds) timebox_.warnbox();
}

}  // namespace pookle
