/*
 * Plays a level from two sides: act chooses the next input from what is on screen, while
 * afterFrame, hooked to the engine's frames, lets the referee watch and notes the result. They
 * meet in finished_, which keepScore sets and which turns act from playing to leaving. The loop
 * lasts until the scene is gone, and a census before and after shows what was left behind. An
 * exception from any of this ends in play as a broken game.
 */
#include "autoplay/playthrough.h"

#include <fmt/ranges.h>

#include "autoplay/inspection.h"

namespace pookle::autoplay {
namespace {

constexpr Duration thinkingTime = 2s;
constexpr Duration glance = 500ms;
// A level with neither a move limit nor a clock may never end by itself, so the player leaves
// after this many.
constexpr int mostMovesWithoutLimits = 600;
// Dozens of reshuffles fit into this; a board that none of them helps never gets a move again.
constexpr Duration patience = 300s;
// The backdrop's fade-in, and the slowest effect that outlives a level.
constexpr Duration longestEffect = 6s;

}  // namespace

Outcome Playthrough::play() {
    try {
        playLevel();
    } catch (const std::exception& error) {
        outcome_.result = Result::broken;
        outcome_.fault = fmt::format("{}\n", error.what());
        // The field can be read only while there is a scene. Score, moves and time stay as they
        // were last noted.
        if (table.scene() != nullptr) outcome_.fault += dumpcells(table.field().board.grid());
    }
    return outcome_;
}

void Playthrough::playLevel() {
    // The baseline comes before the level is entered, so that all it adds is counted.
    const Census before = takeCensus();
    if (plan_.chaos) chaos_.emplace(table);
    entered_ = lastProgress_ = table.engine.now();
    table.level().jumpstart(plan_.mode, plan_.level);
    // The referee reads the field in its constructor, so it can only be made once the level has
    // been entered.
    referee_.emplace(table);

    Hold watching = table.engine.onFrame([this](Duration) { afterFrame(); });
    while (table.scene() != nullptr) act();
    // walkOut can free the level between two frames, which ends the loop at once. This frame lets
    // afterFrame see that the scene has gone and have the store checked.
    table.step();
    // The census runs frames of its own, which must not reach afterFrame.
    watching.release();

    const Census after = takeCensus();
    // Equality is asked for, so a count that has fallen fails too, with a negative number in the
    // message.
    require(after.nodes == before.nodes && after.jobs == before.jobs, Promise::leavesNothing,
            "{} objects and {} timers or transitions outlive the level", after.nodes - before.nodes,
            after.jobs - before.jobs);
    for (const auto& missing : {table.graphics.missing(), table.mixer.missing()}) {
        if (!missing.empty()) throw std::runtime_error(fmt::format("missing files {}", missing));
    }
}

// With menus and alerts down and the backdrop still, only what a level leaves behind can differ.
Playthrough::Census Playthrough::takeCensus() {
    while (table.engine.alerts.current() != nullptr) table.pressBack();
    table.game.screens.mainscreen.free();
    table.game.screens.choosemain.free();
    table.game.scanim.pause();
    // Some looks move a step a frame, and would outlast the wait at a slower pace.
    const Duration gamePace = Duration(1s) / table.engine.content.fps;
    // The caller's frame length is kept here and put back after the wait.
    const Duration pace = std::exchange(table.frameLength, gamePace);
    table.run(longestEffect);
    table.frameLength = pace;
    return {table.engine.stage.liveNodes(), table.engine.scheduler.liveJobs()};
}

void Playthrough::afterFrame() {
    // The referee watches even on the frame in which the scene has gone, so that a late write to
    // the store is counted before checkStore.
    if (referee_) referee_->watch();
    if (referee_ && !referee_->sceneLives()) {
        referee_->checkStore();
        referee_.reset();
    }
    if (table.scene() == nullptr) return;
    // A restart brings a new scene, which gets a referee with a fresh starting state.
    if (!referee_) referee_.emplace(table);
    keepScore();
    // Meddling comes last, so the checks above see the frame before it is disturbed.
    if (chaos_) chaos_->meddle();
}

// The first result counts, whatever is played after it on the way out.
void Playthrough::keepScore() {
    const Playfield& field = table.field();
    const LevelStatus& status = field.levelstatus;
    if (!finished_) {
        scoredBoard_ = field.layers.boardlayer;
        outcome_.time = table.engine.now() - entered_;
        // Giving up without a decision leaves the result at its default, `left`.
        if (status.decided()) outcome_.result = status.won() ? Result::won : Result::lost;
        finished_ = status.decided() || hasHadEnough();
        // The way out gets the full time allowed in act, however long the last turn took.
        if (finished_) lastProgress_ = table.engine.now();
    }
    // The score is still read after the result, so that bonuses are included, but only while the
    // board of that entry exists. A later entry must not overwrite it.
    if (scoredBoard_) outcome_.score = status.scorebuffer;
}

bool Playthrough::hasHadEnough() {
    const CurrentLevel& level = table.field().currentlevel;
    const bool endless = !level.hasmovesleft() && !level.hastimer();
    // The player gives up only when he could move: after 600 moves without limits, or more than
    // 300 seconds after his last move.
    return canMove() && ((endless && outcome_.moves >= mostMovesWithoutLimits) ||
                         table.engine.now() - lastProgress_ > patience);
}

bool Playthrough::canMove() {
    // The test for a scene comes first because the others read from it.
    return table.scene() != nullptr && table.scene()->started() && table.field().awaitsMove() &&
           !table.optionsUp() && table.engine.alerts.current() == nullptr;
}

void Playthrough::act() {
    // Giving up after 300 seconds needs a board that can be played. This bound of 600 catches one
    // that never becomes so, or a way out that does not work.
    require(table.engine.now() - lastProgress_ <= 2 * patience, Promise::comesToRest,
            "the level can be neither played nor left");

    // The order goes by what lies on top: an alert is dismissed before the options panel, and both
    // before the result or the board.
    if (table.engine.alerts.current() != nullptr) {
        table.pressBack();
    } else if (table.optionsUp()) {
        answerOptions();
    } else if (table.field().levelstatus.decided()) {
        table.tapIfShown(chaos_ ? chaos_->pickExit() : "level");
    } else if (finished_) {
        walkOut();
    } else if (canMove()) {
        // takeTurn lets time pass itself, so the step and the wait below are skipped.
        return takeTurn();
    } else if (table.objectivesUp()) {
        table.run(chaos_ ? chaos_->dawdle(thinkingTime) : thinkingTime);
        table.tapIfShown("objective_close");
    }
    table.step();
    // The wait ends early when a move becomes possible; once finished, it lasts the full half
    // second.
    table.runUntil([this] { return !finished_ && canMove(); }, glance);
}

void Playthrough::takeTurn() {
    table.run(chaos_ ? chaos_->dawdle(thinkingTime) : thinkingTime);
    // A hazard may be at work just now; what has been thought out is not thought out again.
    table.runUntil([this] { return canMove(); }, thinkingTime);
    // Frames have run since act looked, so the game may be over or the board busy again.
    if (finished_ || !canMove()) return;

    const auto move = chooseMove(table.look(), table.dice);
    if (!move) return;
    table.swipe(table.pointOf(move->from), table.pointOf(move->to));
    // A swipe that was taken makes the board busy at once, so a board still ready for a move shows
    // that it was ignored.
    require(!canMove(), Promise::comesToRest, "the swipe from cell {} to {} was not taken",
            move->from, move->to);
    ++outcome_.moves;
    lastProgress_ = table.engine.now();
}

void Playthrough::answerOptions() {
    const std::string_view button = chaos_ ? chaos_->useOptions() : "resume";
    // Chaos is asked even when its answer is not used; a finished game leaves by the "level"
    // button.
    table.tapIfShown(finished_ ? "level" : button);
}

// Where the options panel works, the back key is to bring it up, and act then has answerOptions
// tap "level". Otherwise the level is freed directly.
void Playthrough::walkOut() {
    if (!table.optionsWork()) return table.level().free();
    table.pressBack();
}

}  // namespace pookle::autoplay
