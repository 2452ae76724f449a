/*
 * Builds the quit question on the stage's overlay and ties it to the modal state in AppConfig that
 * other screens read. show() pauses the main screen's particles, marks the dialog as the current
 * modal window and lays out the two answers; out() undoes each of these. answerBackKey() chooses
 * between them from that shared state. free() drops the group alone, so an open dialog has to be
 * closed through out() for the flags and the particles to recover.
 */
#include "screens/exitdialog.h"

#include <array>
#include <utility>

#include "audio/keysound.h"
#include "fx/particles.h"
#include "gameconfig/display.h"
#include "gameconfig/gameconfig.h"
#include "screens/looks.h"

namespace pookle {
namespace {

constexpr std::array questions{"Oh! Come on quit already ?", "Are you sure ?"};
constexpr Vec2 centre = contentCentre;
constexpr Vec2 raised{0, -50};

}  // namespace

void ExitDialog::show() {
    context_.particles.pausemainscreen();
    AppConfig& config = context_.gameconfig.getAppConfig();
    config.modaled = true;
    config.modaledwindow = ModalWindow::exitbox;
    free();

    Engine& engine = context_.engine;
    // The children use content coordinates, and the group's offset then lifts the whole dialog by
    // 50.
    group_ = engine.stage.overlay().addGroup(raised);
    group_->addRect({800, 880}, black, centre)->alpha = 0.8F;
    group_->addImage("skins/bigwhitebox2.png", {280, 150}, centre);

    const TextStyle style = plain(15, ink::red);
    group_->addText(engine.random.pick(questions), style, centre - Vec2{0, 40});
    group_->addText("Quit " + config.title + " ?", style, centre - Vec2{0, 20});
    group_->addLines(
        {{.from = {50, centre.y}, .to = {270, centre.y}, .color = Color::grey(0.39F)}});

    // The capture binds to the Engine itself and not to the local name, so it stays valid after
    // show() returns.
    addAnswer("Quit Please", "OK", 100, 80, [&engine] { engine.device.requestExit(); });
    addAnswer("No", "CANCEL", 230, 50, [this] { out(); });
}

void ExitDialog::out() {
    context_.particles.resumemainscreen();
    AppConfig& config = context_.gameconfig.getAppConfig();
    config.modaled = false;
    config.modaledwindow = ModalWindow::none;
    free();
}

void ExitDialog::free() {
    groupClean(group_);
}

void ExitDialog::answerBackKey() {
    const AppConfig& config = context_.gameconfig.getAppConfig();
    if (!config.modaled) {
        show();
    } else if (config.modaledwindow == ModalWindow::exitbox) {
        out();
    }
}

void ExitDialog::addAnswer(std::string label, std::string id, float x, float width, Action exec) {
    const Vec2 at{x, centre.y + 20};
    addBar(*group_, "skins/button1.png", {width, 30}, at);
    const auto text = group_->addText(std::move(label), plain(16, black), at);
    text->id = std::move(id);
    // The listener takes every phase of the touch, but the answer is given when the finger lifts;
    // a cancelled touch does nothing.
    text->onTouch = [this, exec = std::move(exec)](const TouchEvent& event) {
        if (event.phase == TouchPhase::ended) {
            context_.keysound.play(Cue::select);
            exec();
        }
        return true;
    };
}

}  // namespace pookle
