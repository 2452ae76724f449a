/*
 * Runs one level from the parked board to its result. The constructor lays out the board and shows
 * the objectives, and startplay then drops the board in and sets hints, hazards and clock going.
 * From there on the rooms, the turn and the clock report back through callbacks, and settled or
 * checklevelend judges what they left. The status in levelstatus steers them all: it puts off
 * judgement under the options panel and makes a lost level final.
 */
#include "play/scene.h"

#include <utility>

#include "audio/voicecaption.h"
#include "gameconfig/gameconfig.h"
#include "play/board/setup.h"
#include "play/panels/debugaids.h"
#include "play/panels/objectives.h"
#include "promo/promotions.h"
#include "promo/xad.h"

namespace pookle {
namespace {

// Puts the pieces, which stand left of their tiles' centres, in the middle of the screen, and keeps
// the top row clear of the head-up display's third line of boxes.
constexpr Vec2 boardNudge{2, 6};

constexpr int cascadersForPraise = 3;
constexpr int cascadersForHighPraise = 5;

}  // namespace

// The callbacks capture `this` while later members are still unbuilt, so they may run only once
// construction is over. The hazards already stand still when the body runs, because beforeStart_
// takes its hold in its own initialiser.
Scene::Scene(const PlayContext& context, const Edition& edition, const LevelRecord& record,
             int levelmode, int levelid, SceneExits exits)
    : field_(context, edition, record, levelmode, levelid),
      rooms_(
          field_, [this] { settled(); }, [this] { checklevelend(); }),
      hud_(field_,
           [this] {
               if (field_.levelstatus.status == Status::playing) field_.play(Cue::select);
               openOptions();
           }),
      clock_(field_, hud_.timebox, [this] { showgameover(field_.edition.texts.outOfTime); }),
      endpanel_(field_, std::move(exits)),
      turn_(field_, rooms_,
            {.moveMade = [this] { hud_.countmove(); }, .settled = [this] { settled(); }}) {
    field_.goalChanged = [this](Goal goal) { hud_.update(goal); };
    if (edition.debug.memory) addMemoryReadout(field_, *edition.debug.memory);
    setUpBoard(field_, rooms_);
    parkBoard();
    showobjectives(field_, [this] { startplay(); });
}

// Sets the board's final x at once, since startplay animates only y.
void Scene::parkBoard() {
    const Layers& layers = field_.layers;
    const auto dimmer =
        layers.hudlayer->addRect(field_.edition.objectives.dimmer, black, contentCentre);
    dimmer->alpha = 0.6F;
    dimmer->toBack();
    layers.hudlayer->alpha = faint;
    layers.boardlayer->moveTo({contentCentre.x + boardNudge.x, -600});
}

// Hints and hazards start at once, but the clock waits for the board's 200 + 100 + 100 ms and the
// display's 500 ms fade, so the player loses none of the first 900 ms.
void Scene::startplay() {
    field_.promotions.refresh();
    countup_.start();

    const float rest = contentCentre.y + field_.boardconfig.ytopindent + boardNudge.y;
    field_.paneltransitions.animate(field_.layers.boardlayer)
        .to({.y = rest}, 200ms)
        .to({.y = rest - 50}, 100ms)
        .to({.y = rest}, 100ms)
        .then([this] {
            field_.paneltransitions.animate(field_.layers.hudlayer)
                .to({.alpha = 1}, 500ms)
                .then([this] { clock_.start(); });
        });

    rooms_.hints.armhint();
    beforeStart_.release();
}

void Scene::openOptions() {
    if (field_.levelstatus.status != Status::playing) return;
    field_.exits.showLevelOptions(field_.layers.settingsbutton);
}

void Scene::pausetime() {
    clock_.setPaused(true);
    // A hold of its own, so that resuming gives up only this one and leaves those for the start
    // and for a win in force.
    underOptions_ = rooms_.countdowns.suspend();
    rooms_.hints.stophint();
}

void Scene::resumetime() {
    clock_.setPaused(false);
    underOptions_.release();
    // The flag is cleared before settled runs, which may set it again. settled arms the hint
    // itself; otherwise a hint is armed only after the start, as startplay does it for the first
    // time.
    if (std::exchange(settledUnderOptions_, false)) return settled();
    if (started()) rooms_.hints.armhint();
}

void Scene::leaving() {
    // This must come first: with the status still at options, settled would otherwise put the
    // judgement off again.
    leaving_ = true;
    if (std::exchange(settledUnderOptions_, false)) settled();
}

void Scene::settled() {
    hud_.updateAll();
    const LevelStatus& status = field_.levelstatus;
    if (status.status == Status::options && !leaving_) {
        settledUnderOptions_ = true;
        return;
    }

    checklevelend();
    // `status` is a reference, so this sees a result that checklevelend has just set, and no
    // praise is spoken over it.
    if (!status.decided()) sayprogress();
    rooms_.butterfly.movebutterfly();
    rooms_.hints.armhint();
}

// A result is final: a lost level is not looked at again, and a won one only finishes its encore.
void Scene::checklevelend() {
    const LevelStatus& status = field_.levelstatus;
    const CurrentLevel& level = field_.currentlevel;
    if (status.status == Status::gameover) return;
    // Winning is tested before the limits, so a last move that meets the goals wins even with no
    // moves left.
    if (status.won() || isWon(field_.goalsLeft(), level, status.scorebuffer)) return win();

    // Eaten down by the pest or locked in ice, a board can be left where no reshuffle gives a move.
    if (level.movesleft == 0 || isStuck(field_)) {
        return showgameover(field_.edition.texts.outOfSwaps);
    }
    if (level.expires == 0) showgameover(field_.edition.texts.outOfTime);
}

void Scene::sayprogress() {
    // Taken, so that a move is praised once however often the board settles after it.
    const int cascaders = std::exchange(field_.levelstatus.cascaders, 0);
    // With the banner state on, 2 cascaders earn nothing, 3 or 4 the first category of praise, and
    // 5 or more the second.
    if (!field_.gameconfig.getAppConfig().bannerstate || cascaders < cascadersForPraise) return;
    field_.voicecaption.say(cascaders < cascadersForHighPraise ? VoiceCategory::one
                                                               : VoiceCategory::two);
}

// Comes round again whenever the board settles during the encore, until turn_.encore() reports
// nothing more to do and the level completes. Each pass takes its new hold before the old one is
// replaced, so the hazards get no gap in which to run.
void Scene::win() {
    stopplaytimers();
    afterWin_ = rooms_.countdowns.suspend();
    field_.levelstatus.status = Status::encore;
    if (!turn_.encore()) showlevelcomplete();
}

void Scene::showlevelcomplete() {
    if (field_.edition.adverts) field_.xad.Prepare();
    if (field_.edition.hazardsRunWhenCompleted) afterWin_.release();
    ++field_.gameconfig.getAppConfig().levelstarts;
    field_.levelstatus.status = Status::completed;
    field_.play(Cue::endlevel);
    levelcomplete_.celebrate();
    field_.voicecaption.say(VoiceCategory::outtro);
}

// The clock calls this directly when time runs out, without passing through checklevelend, so the
// timers are stopped and the status is set here.
void Scene::showgameover(std::string_view message) {
    if (field_.edition.adverts) field_.xad.Prepare();
    stopplaytimers();
    field_.engine.input.releaseFocus();
    field_.play(Cue::gameover);
    field_.levelstatus.status = Status::gameover;
    endpanel_.showgameover(message);
    field_.award(field_.edition.gameoverPoints);
}

void Scene::stopplaytimers() {
    rooms_.hints.stophint();
    clock_.stop();
    countup_.stop();
}

}  // namespace pookle
