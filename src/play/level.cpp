/*
 * Owns at most one Scene and replaces it as the player moves between levels and screens. jumpstart
 * lets the old level play out, frees it and builds the next; the scene's exits lead back into
 * jumpstart or free the level and show another screen. The getters answer with idle or empty
 * values while there is no scene, so callers need no check of their own.
 */
#include "play/level.h"

#include <utility>

#include "audio/voicecaption.h"
#include "gameconfig/gameconfig.h"
#include "play/loadlevelweb.h"
#include "play/scene.h"
#include "promo/xad.h"

namespace pookle {

Level::Level(const PlayContext& context, Edition edition)
    : context_(context), edition_(std::move(edition)) {}

Level::~Level() = default;

void Level::jumpstart(int levelmode, int levelid) {
    // Before the advert is asked for, which would otherwise be timed by the level left.
    playOut();
    if (edition_.adverts) context_.xad.Show();
    free();

    // Looks the scene up when the key is pressed, so it does nothing between levels.
    backkey_ = context_.engine.input.onBackKey([this] {
        if (scene_) scene_->openOptions();
    });
    KeySound& keysound = context_.keysound;
    context_.gameconfig.getAppConfig().musicstate ? keysound.ambienceOn() : keysound.ambienceOff();

    // free() has already emptied `scene_`, so the old scene is destroyed before the new one is
    // constructed.
    scene_ = std::make_unique<Scene>(context_, edition_, recordOf(levelid), levelmode, levelid,
                                     sceneExits());
}

SceneExits Level::sceneExits() {
    const auto toMainScreen = [this] {
        free();
        context_.exits.showMainScreen();
    };
    const auto toChooseMain = [this] {
        free();
        context_.exits.showChooseMain();
    };
    return {[this](int mode, int id) { jumpstart(mode, id); }, toMainScreen, toChooseMain};
}

// Ids count from 1 and the lists from 0. With 40 remote levels, id 41 gives index 40, fails the
// size test and is taken from the built-in list.
LevelRecord Level::recordOf(int levelid) const {
    const auto index = static_cast<std::size_t>(levelid - 1);
    if (edition_.remotelevels) {
        const LevelList remote =
            loadlevelweb::load(context_.engine.network, context_.gameconfig.getAppConfig().webhost);
        // The level grid offers every built-in level, however short the remote list is.
        if (index < remote.size()) return remote[index];
    }
    return context_.levels.at(index);
}

void Level::free() {
    playOut();
    scene_.reset();
    idlestatus_ = {};
    context_.animate.free();
    context_.gameconfig.getAppConfig().numchannels = 0;
}

// Between levels this is a spare record, and whatever is written to it is wiped by the next
// free().
LevelStatus& Level::getlevelstatus() {
    return scene_ ? scene_->field().levelstatus : idlestatus_;
}

BoardConfig Level::returnboardconfig() const {
    return scene_ ? scene_->field().boardconfig : BoardConfig();
}

std::vector<Handle<Group>> Level::getlevelgroups() const {
    if (!scene_) return {};
    return scene_->field().layers.levelgroups(edition_.knowsCreaturesIceAndSoldiers);
}

void Level::playOut() {
    if (!resultPending()) return;
    // Far more than an encore, the celebration and the tally take.
    constexpr Duration longest = 2min;
    // Both holds are named locals, so sound and speech stay hushed until this function returns.
    const Hold hushed = context_.keysound.hush();
    const Hold unspoken = context_.voicecaption.hush();
    scene_->leaving();
    // Counts simulated time, not real time, so a result that never arrives ends the loop after two
    // minutes' worth of frames.
    for (Duration played{}; resultPending() && played < longest; played += Engine::longestFrame) {
        // An advert that covers the screen holds time back, but not the level that is left.
        context_.engine.frameEvenIfSuspended(Engine::longestFrame);
    }
}

bool Level::resultPending() const {
    return scene_ && (scene_->winPending() || scene_->moveUnderWay());
}

Hold Level::ext_updateanimation() {
    return scene_ ? scene_->field().busy.hold() : Hold();
}

void Level::pausetime() {
    if (scene_) scene_->pausetime();
}

void Level::resumetime() {
    if (scene_) scene_->resumetime();
}

}  // namespace pookle
