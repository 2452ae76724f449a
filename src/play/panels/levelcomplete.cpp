/*
 * Plays out a won level as a chain of timed steps. celebrate() rocks the board, spinPieces()
 * whirls the pieces and sets a timer, and openPanel() then shows the score and schedules the whole
 * tally in advance. Each earned bonus is awarded as its line appears. finalStep() comes last: it
 * awards the completion bonus, stores the result and adds the buttons. The steps run from
 * animations and timers that hold `this`, so the object must outlive them.
 */
#include "play/panels/levelcomplete.h"

#include <fmt/format.h>

#include "gameconfig/fonts.h"
#include "gameconfig/format.h"
#include "gameconfig/links.h"
#include "play/panels/buttons.h"
#include "play/panels/debugaids.h"
#include "play/rules/points.h"

namespace pookle {
namespace {

constexpr Duration spinStep = 250ms;
constexpr Duration pauseBeforePanel = 700ms;
constexpr Duration tallyStep = 300ms;
constexpr float tallyTop = -135;
constexpr float tallyLineHeight = 27;

// Each channel is one of `steps` levels.
Color randomColor(Random& random, int steps) {
    // The lowest draw is 1, not 0, so no colour comes out fully black: with 100 steps a channel is
    // at least 0.01.
    const auto channel = [&] { return random.amount(1, steps) / static_cast<float>(steps); };
    return {channel(), channel(), channel()};
}

}  // namespace

void LevelComplete::celebrate() {
    const Layers& layers = field_.layers;
    // Drawn once and shared, so that the three layers tilt together and the pieces stay on their
    // tiles.
    const float tilt = field_.engine.random.jitter(15);
    const auto rock = [&](const Handle<Group>& layer) {
        return field_.move(layer)
            .to({.scale = 1.3F, .rotation = tilt}, 200ms)
            .to({.scale = 1, .rotation = 0}, 200ms);
    };
    rock(layers.piecelayer);
    rock(layers.sparelayer);
    // Just one of the three equal moves carries the chain on; otherwise the pieces would be set
    // spinning three times.
    rock(layers.tilelayer).then([this] { spinPieces(); });
}

void LevelComplete::spinPieces() {
    Duration delay{};
    for (const PiecePtr& piece : field_.board.pieces()) {
        // Overwritten on each pass, so after the loop it holds the wait of the last piece. If that
        // is 400ms, the panel opens after 400 + 750 + 700 = 1850ms; on a board without pieces it
        // stays 0 and the panel opens after 1450ms.
        delay = field_.engine.random.millis(1000);
        field_.move(piece->view)
            .wait(delay)
            .to({.scale = 0.7F}, spinStep)
            .to({.scale = 2, .rotation = 360}, spinStep)
            .to({.scale = 1, .rotation = 720}, spinStep);
    }
    // Timed by the last piece, but not hung on it: the panel must open even if that piece goes.
    field_.oneshottimers.after(delay + 3 * spinStep + pauseBeforePanel, [this] { openPanel(); });
}

void LevelComplete::openPanel() {
    const EndPanelsLook& look = field_.edition.endpanels;
    const LevelStatus& status = field_.levelstatus;
    Group& panel = panel_.open("skins/optionsback.png", {300, 450}, 0);
    panel.addText(fmt::format("{} Level-{} completed", field_.levelmodelabel(), status.levelid),
                  look.winTitle, {0, -180});
    const auto scoreText = panel.addText(comma_value(status.score), look.winScore, {0, -155});
    if (field_.edition.debug.levelStatistics) addLevelStatistics(field_, panel);

    // A bonus that was not earned still takes its turn, but no room.
    TimerList& timers = field_.oneshottimers;
    timers.after(tallyStep, [this, scoreText] { countup_.start(scoreText); });
    Duration turn = tallyStep;
    float y = tallyTop;
    // If the score cap was not earned but the pulp was, the pulp line comes at 600ms and at y
    // -108, the first place in the list.
    for (const Bonus& bonus : bonuses()) {
        if (bonus.earned) {
            y += tallyLineHeight;
            // The bonus is captured by copy, since the list it belongs to is gone long before the
            // timer fires.
            timers.after(turn, [this, bonus, y] { addBonusLine(bonus, y); });
        }
        turn += tallyStep;
    }
    // Five bonuses bring this to 1800ms, after the last of them. With two earned, `y` ends at -81
    // and the rating line goes to -31.
    timers.after(turn, [this, y] {
        addRatingLine(y + 50);
        finalStep();
    });
}

// The order here is the order of the tally. Amounts are worked out for unearned bonuses too, but
// openPanel() passes on just the earned ones.
std::vector<LevelComplete::Bonus> LevelComplete::bonuses() const {
    const CurrentLevel& level = field_.currentlevel;
    const EditionTexts& texts = field_.edition.texts;
    // The starting total, not what is left, which is nothing once the level is won. It includes
    // crates at four layers each, so 10 layers and 2 crates pay for 18.
    const int layers = field_.levelstatus.totals[Goal::pulp];
    const int carrots = field_.levelstatus.totals[Goal::carrot];
    const auto line = [](std::string_view format, const auto& value) {
        return fmt::format(fmt::runtime(format), value);
    };
    return {
        {level.hasscorecap(), line(texts.bonusScoreCap, comma_value(level.scorecap)),
         points::bonusScoreCap},
        {layers > 0, line(texts.bonusPulp, layers), points::bonusPerLayer * layers},
        {carrots > 0, line(texts.bonusCarrots, carrots), points::bonusPerCarrot * carrots},
        {level.hastimer(), line(texts.bonusTime, FormatTime(level.expires)),
         points::bonusPerSecond * level.expires},
        {level.hasmovesleft(), line(texts.bonusMoves, level.movesleft),
         points::bonusPerMove * level.movesleft},
    };
}

void LevelComplete::addBonusLine(const Bonus& bonus, float y) {
    const EndPanelsLook& look = field_.edition.endpanels;
    field_.award(bonus.amount);
    field_.play(Cue::coin);

    const auto line = field_.layers.endpanel->addGroup({0, y});
    const auto bar = line->addImage("skins/bonuspanel.png", {260, 25});
    bar->tint = randomColor(field_.engine.random, 255);
    bar->alpha = look.bonusAlpha;
    const TextStyle style{fonts::ui, look.bonusSize, black};
    // Anchored at the left, so that texts of different lengths start in one column; the amounts do
    // the same at 60.
    line->addText(bonus.text, style, {-100, 0})->anchor.x = 0;
    line->addText("+ " + comma_value(bonus.amount), style, {60, 0})->anchor.x = 0;
    field_.move(line).to({.scale = 1.2F}, 200ms).to({.scale = 1}, 200ms);
}

void LevelComplete::addRatingLine(float y) {
    const AppConfig& appconfig = field_.gameconfig.getAppConfig();
    // With `nagevery` at 5, the line shows after 10 level starts but not after 12. `nagevery` must
    // not be 0 while `showratelink` is set, as it is the divisor.
    if (!appconfig.showratelink || appconfig.levelstarts % appconfig.nagevery != 0) return;

    const auto line = field_.layers.endpanel->addGroup({0, y});
    const auto bar = line->addRect({265, 25}, randomColor(field_.engine.random, 100));
    bar->gradient = Gradient{white, Gradient::Direction::right};
    bar->alpha = 0.8F;
    bar->strokeWidth = 2;
    line->addText("Review and Rate " + appconfig.title + " !", field_.edition.endpanels.rating);
    makeButton(field_.engine, line, "review", [this] {
        field_.play(Cue::select);
        field_.links.open(Link::rate, "Internet connectivity is required to Rate and Review App");
    });
}

// The buttons come only now, so the player cannot leave before the result is stored.
void LevelComplete::finalStep() {
    const LevelStatus& status = field_.levelstatus;
    // Must come before the store: `status` is a reference, so `scorebuffer` is read below as it
    // stands after this award.
    field_.award(points::bonusCompleted);
    countup_.finish();
    field_.gameconfig.UpdateLevelCompletion(status.levelmode, status.levelid, status.scorebuffer);
    // stored() turns true here, before there is any button to leave by.
    stored_ = true;

    panel_.addButtons(field_.edition.endpanels.winButtons,
                      field_.gameconfig.HasNextLevel(status.levelid).has_value());
    offerPromotion(field_, field_.layers.endpanel, 118);
}

}  // namespace pookle
