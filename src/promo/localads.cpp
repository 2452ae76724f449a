/*
 * Plays the part of an ad plugin with pictures from a local folder. init stores the listener and
 * has to come first, since every report goes to it. load looks for a picture and keeps it by type,
 * and show uses it up, as a strip along the bottom for a banner or as a cover over the whole
 * screen for any other type. Reports go through timers of 0 ms, which keeps the promise that no
 * event arrives from inside a call.
 */
#include "promo/localads.h"

#include <fmt/format.h>

#include <utility>

namespace pookle {
namespace {

constexpr Size bannerSize{contentSize.width, 50};
constexpr Vec2 bannerCentre{contentCentre.x, contentSize.height - bannerSize.height / 2};
constexpr Size closeSize{32, 32};
// The icon is 32 wide, so a centre 24 from the edges leaves a margin of 24 - 16 = 8.
constexpr Vec2 closeCentre{contentSize.width - 24, 24};

bool swallow(const TouchEvent& /*event*/) {
    return true;
}

}  // namespace

// The cover's handlers capture `this`, so the nodes must not outlive the object.
LocalAds::~LocalAds() {
    banner_.remove();
    cover_.remove();
}

void LocalAds::init(Listener listener, std::string_view /*appId*/, bool /*testMode*/) {
    listener_ = std::move(listener);
    report({AdEvent::Phase::init});
}

void LocalAds::load(std::string_view type, std::string_view /*adUnitId*/) {
    // The type is copied into a string because the view need not last until the timer fires.
    timers_.after(0ms, [this, type = std::string(type)] {
        const auto picture =
            engine_.graphics.documentPicture(fmt::format("{}/{}.png", folder, type));
        // emplace would keep an existing entry, so the old picture goes first; after a failed load
        // none is left to show.
        loaded_.erase(type);
        if (picture) loaded_.emplace(type, *picture);
        listener_({picture ? AdEvent::Phase::loaded : AdEvent::Phase::failed, type});
    });
}

void LocalAds::show(std::string_view type) {
    const auto advert = loaded_.find(type);
    if (advert == loaded_.end()) return;
    if (type == bannerAd) {
        showBanner(advert->second);
    } else {
        coverScreen(advert->second, advert->first);
    }
    // One load pays for one showing. The erase comes last because the calls above still read the
    // entry.
    loaded_.erase(advert);
}

void LocalAds::report(AdEvent event) {
    timers_.after(0ms, [this, event = std::move(event)] { listener_(event); });
}

void LocalAds::showBanner(PictureId picture) {
    banner_.remove();
    banner_ = engine_.stage.overlay().addImage(picture, bannerSize, bannerCentre);
    banner_->onTouch = swallow;
    // Keeps the banner beneath a full-screen cover in the same overlay.
    banner_->toBack();
}

void LocalAds::coverScreen(PictureId picture, const std::string& type) {
    cover_.remove();
    cover_ = engine_.stage.overlay().addGroup();
    cover_->onTouch = swallow;
    // It takes the touches on the bars beside the content, too.
    cover_->addRect(contentSize, black, contentCentre)->hitArea = Rect::centred(contentSize * 100);
    cover_->addImage(picture, contentSize, contentCentre);

    // Both the icon and the keys end the advert through this one action, which gives back the keys
    // and the suspended engine before the closed event is queued.
    const Action close = [this, type] {
        cover_.remove();
        keys_.release();
        suspension_.release();
        report({AdEvent::Phase::closed, type});
    };
    addCloseIcon(close);
    keys_ = engine_.input.captureKeys([close](const KeyEvent& event) {
        if (event.releasesBackOrMenu()) close();
        // Every key is consumed, so none reaches the game under the cover.
        return true;
    });
    // An advert can arrive after play has begun, and must not cost the player any of the level's
    // time.
    suspension_ = engine_.suspend();
}

void LocalAds::addCloseIcon(const Action& close) {
    const auto icon = cover_->addImage("skins/exit.png", closeSize, closeCentre);
    icon->id = "closeadvert";
    icon->onTouch = [close](const TouchEvent& event) {
        // Closes when the touch ends, not when it begins, so the rest of the same touch cannot
        // land on what lies beneath.
        if (event.phase == TouchPhase::ended) close();
        return true;
    };
}

}  // namespace pookle
