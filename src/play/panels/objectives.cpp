/*
 * Fills the panel that opens a level, drops it in and waits for its play button. writeObjectives()
 * lists the score cap and goals, then any time or move limit, through a Sheet that tracks the
 * writing position. Pressing play disarms the button, stops the drop and hands over to close(),
 * which sends the panel off the screen, empties it and then calls `closed`. The goals come from
 * the same totals as the boxes of the head-up display.
 */
#include "play/panels/objectives.h"

#include <fmt/format.h>

#include "audio/voicecaption.h"
#include "fx/scanim.h"
#include "gameconfig/display.h"
#include "gameconfig/fonts.h"
#include "gameconfig/format.h"
#include "play/panels/buttons.h"

namespace pookle {
namespace {

constexpr float lineHeight = 18;

// Writes headings and numbered lines down the panel.
class Sheet {
public:
    // Keeps references to both arguments, so a Sheet must not outlive them.
    Sheet(Group& panel, const ObjectivesLook& look) : panel_(panel), look_(look), y_(look.lineY) {}

    // Stands at the `y` it is given and leaves the writing position alone, but restarts the
    // numbering at 1.
    void heading(std::string text, float y) {
        panel_.addImage("skins/indent.png", look_.plate, {0, y})->alpha = 0.7F;
        panel_.addText(std::move(text), {fonts::ui, look_.headingSize, panelRed}, {0, y});
        number_ = 0;
    }

    void line(std::string_view text, float drop = lineHeight) {
        // Moves down first and writes afterwards. If `lineY` were -100, the first two lines at the
        // usual height would stand at -82 and -64.
        const Vec2 at{look_.lineX, down(drop)};
        panel_.addText(fmt::format("{}. {}", ++number_, text), look_.line, at)->anchor.x = 0;
    }

    float down(float distance) { return y_ += distance; }

private:
    Group& panel_;
    const ObjectivesLook& look_;
    float y_;
    int number_ = 0;
};

void writeObjectives(const Playfield& field, Group& panel) {
    const CurrentLevel& level = field.currentlevel;
    const ObjectivesLook& look = field.edition.objectives;
    Sheet sheet(panel, look);

    sheet.heading("Objective", look.plateY);
    if (level.hasscorecap()) {
        sheet.line("Must score " + comma_value(level.scorecap) + " points.", look.scoreLineDrop);
    }
    for (const Goal goal : allGoals) {
        const int total = field.levelstatus.totals[goal];
        if (total == 0) continue;
        // The edition's text gets the number and an ending, "s." for 3 and "." for 1, so it needs
        // neither a plural nor a full stop of its own.
        sheet.line(fmt::format(fmt::runtime(field.edition.texts.goals[goal].objective), total,
                               total > 1 ? "s." : "."));
    }

    // Without a limit there is no second heading.
    if (!level.hastimer() && !level.hasmovesleft()) return;
    // The heading takes the position that down() returns; the gap below then keeps the first limit
    // clear of its plate.
    sheet.heading("Challenge", sheet.down(look.challengeDrop));
    sheet.down(look.challengeGap);
    if (level.hastimer()) sheet.line("Time limit " + FormatTime(level.expires));
    if (level.hasmovesleft()) sheet.line(fmt::format("Limited to {} swaps.", level.movesleft));
}

void close(Playfield& field, const Action& closed) {
    field.play(Cue::select);
    field.scanim.pause();
    field.paneltransitions.animate(field.layers.objectivepanel)
        .to({.y = contentCentre.y - 30}, 300ms)
        .then([&field] {
            field.play(Cue::levelintro);
            field.voicecaption.say(VoiceCategory::intro);
        })
        .to({.y = 800}, 300ms)
        .then([&field] { field.layers.objectivepanel->clear(); })
        .then(closed);
}

}  // namespace

void showobjectives(Playfield& field, const Action& closed) {
    const ObjectivesLook& look = field.edition.objectives;
    const auto panel = field.layers.objectivepanel;
    field.play(Cue::plank);
    panel->moveTo(contentCentre);
    panel->toFront();
    panel->addImage("skins/menuback.png", {310, 450});

    const std::string title = fmt::format(fmt::runtime(field.edition.texts.objectivesTitle),
                                          field.levelmodelabel(), field.levelstatus.levelid);
    const TextStyle titleStyle{fonts::ui, look.titleSize, panelRed, true};
    // Anchored at its top edge, so a taller title grows downwards from `titleTop`.
    panel->addText(title, titleStyle, {0, look.titleTop})->anchor.y = 0;
    writeObjectives(field, *panel);

    const Transition dropping = popdown(field.paneltransitions, panel);
    const auto button = panel->addImage("skins/btnplay.png", {60, 60}, {0, look.playButtonY});
    // The action outlives this call, so it holds its own copies of `closed` and of the transition;
    // `field` is held by reference and must still exist at the press.
    makeButton(field.engine, button, "objective_close", [&field, button, dropping, closed] {
        // A press in any other state is ignored and leaves the button armed.
        if (field.levelstatus.status != Status::playing) return;
        // Without an action, a second press during the slide cannot start close() again.
        button->id.clear();
        button->exec = nullptr;
        dropping.cancel();
        close(field, closed);
    });
    offerPromotion(field, panel, look.cardY);
}

}  // namespace pookle
