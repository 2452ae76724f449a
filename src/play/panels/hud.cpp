/*
 * Builds the boxes, title and settings button at the head of a level, and keeps the figures in the
 * goal boxes in step with the board. The constructor adds a box for the score and for each limit
 * and goal that the level has; `boxes_` counts them and so decides where the next one goes. The
 * title and button come last, because their layout depends on the final count. Later updates go
 * through show(), which rewrites a box and ticks or unticks it. A default-constructed GoalBox
 * stands for one the level lacks, and is tested for before use.
 */
#include "play/panels/hud.h"

#include <fmt/format.h>

#include <utility>

#include "gameconfig/format.h"
#include "play/panels/buttons.h"

namespace pookle {
namespace {

constexpr Size boxSize{78, 25};
// Against `boxSize` this leaves a gap of 2 between columns and none between rows.
constexpr Size boxPitch{80, 25};
constexpr int boxesInColumn = 3;
// With more boxes than this, the settings button gives up its place to them.
constexpr int boxesBesideButton = 10;
// Label and value each step back from the middle by this, or descenders would run into the digits.
constexpr float leading = 1.25F;
constexpr int fewMoves = 5;

// With 5 left of 12, most goals read "7 / 12", the part already done; frozen and soldier read just
// "5".
std::string valueOf(Goal goal, int left, int total) {
    const bool countsDown = goal == Goal::frozen || goal == Goal::soldier;
    return countsDown ? std::to_string(left) : fmt::format("{} / {}", total - left, total);
}

}  // namespace

GoalBox::GoalBox(Playfield& field, Handle<Group> layer, Vec2 at, std::string_view label,
                 std::string value)
    : field_(&field), layer_(std::move(layer)) {
    const HudLook& look = field.edition.hud;
    layer_->moveTo(at);
    image_ = layer_->addImage(look.boxImage, boxSize);
    value_ = layer_->addText(std::move(value), look.value, {0, look.valueY + leading});
    label_ = layer_->addText(std::string(label), look.label, {0, -5 - leading});
}

void GoalBox::tickgoal(bool met) {
    // `check_` doubles as the ticked state. A call that changes nothing ends here, so the stars
    // and the sound come once per tick and not at every recount.
    if (met == static_cast<bool>(check_)) return;
    image_->tint = met ? yellow : white;
    value_->setColor(image_->tint);
    if (!met) return check_.remove();

    check_ = layer_->addImage("skins/checked.png", {20, 15}, {-30, 0});
    field_->animate.putstars(layer_, StarKind::star, 50);
    field_->play(Cue::checked);
}

void GoalBox::warnbox() {
    image_->tint = {1, 0, 0};
    label_->setColor(yellow);
    // The box grows to one and a half times its size, so it must lie above its neighbours.
    layer_->toFront();
    field_->play(Cue::timebeat);
    field_->move(layer_).to({.scale = 1.5F}, 200ms).to({.scale = 1}, 0ms);
}

Hud::Hud(Playfield& field, const Action& openOptions) : field_(field) {
    const CurrentLevel& level = field.currentlevel;
    const Layers& layers = field.layers;
    scorebox = addBox(layers.scorebox, "Score", "0");
    if (level.hastimer()) timebox = addBox(layers.timebox, "Time left", "00:00");
    if (level.hasmovesleft()) {
        movesbox = addBox(layers.movesbox, "Moves Left", std::to_string(level.movesleft));
    }
    if (level.hasscorecap()) {
        scorecapbox = addBox(layers.scorecapbox, "Score Cap", comma_value(level.scorecap));
    }
    // A goal with a total of 0 takes no place in the grid, so the boxes after it close up.
    for (const Goal goal : allGoals) {
        const int total = field.levelstatus.totals[goal];
        if (total == 0) continue;
        goalboxes_[goal] = addBox(layers.goalboxes[goal], field.edition.texts.goals[goal].label,
                                  valueOf(goal, total, total));
    }
    addTitleAndButton(openOptions);
}

GoalBox Hud::addBox(const Handle<Group>& layer, std::string_view label, std::string value) {
    // Boxes fill a column of three before starting the next. The eighth finds `boxes_` at 7, so it
    // gets column 2 and row 1, which is 160 right of and 25 below the first.
    const int column = boxes_ / boxesInColumn;
    const int row = boxes_ % boxesInColumn;
    ++boxes_;
    const Vec2 at{field_.boardconfig.xscore + boxPitch.width * static_cast<float>(column),
                  field_.boardconfig.yscore + boxPitch.height * static_cast<float>(row)};
    return {field_, layer, at, label, std::move(value)};
}

void Hud::addTitleAndButton(const Action& openOptions) {
    const Edition& edition = field_.edition;
    const Layers& layers = field_.layers;
    const bool crowded = boxes_ > boxesBesideButton;

    layers.titlelayer->x = contentCentre.x;
    // The format comes from the edition and is read at run time, so a malformed placeholder throws
    // here instead of failing the build.
    layers.titlelayer->addText(fmt::format(fmt::runtime(edition.texts.hudTitle),
                                           field_.levelmodelabel(), field_.currentlevel.id),
                               edition.hud.title, {crowded ? -75.0F : 0.0F, 7});

    if (crowded) {
        layers.settingsbutton->addImage("skins/btnsettings2.png", {145, 25});
        layers.settingsbutton->moveTo({243, 7});
    } else {
        layers.settingsbutton->addImage("skins/btnsettings.png", {45, 45});
        layers.settingsbutton->moveTo({283, 69});
    }
    makeButton(field_.engine, layers.settingsbutton, "settings", openOptions);
}

void Hud::update(Goal goal) {
    show(goal, field_.goalsLeft()[goal]);
}

void Hud::updateAll() {
    // One count serves all the goals, where calling update() for each would recount the board
    // every time.
    const PerGoal<int> left = field_.goalsLeft();
    for (const Goal goal : allGoals) show(goal, left[goal]);
}

void Hud::show(Goal goal, int left) {
    GoalBox& box = goalboxes_[goal];
    if (!box) return;
    box.show(valueOf(goal, left, field_.levelstatus.totals[goal]));
    box.tickgoal(left <= 0);
}

void Hud::countmove() {
    if (!movesbox) return;
    ++field_.levelstatus.moves;
    // Lowers the level's own figure, which LevelComplete later reads to pay for the moves that
    // remain.
    const int movesleft = --field_.currentlevel.movesleft;
    movesbox.show(std::to_string(movesleft));
    // Warns at 5 moves left and again at each move after that.
    if (movesleft <= fewMoves) movesbox.warnbox();
}

}  // namespace pookle
