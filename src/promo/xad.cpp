/*
 * Forwards advert requests to an adapter working on the game's own plugin; both exist only once
 * `init` has found "admob" as the provider. `Prepare` and `Show` consult the selection and the
 * states in the shared ad keys to choose between loading, showing and doing both.
 */
#include "promo/xad.h"

#include "gameconfig/gameconfig.h"
#include "promo/adlib.h"
#include "promo/localads.h"

namespace pookle {

Xad::Xad(Engine& engine, GameConfig& gameconfig)
    : engine_(engine), appconfig_(gameconfig.getAppConfig()) {}

// Defined here because destroying the two `unique_ptr` members needs the full types, which the
// header only declares.
Xad::~Xad() = default;

void Xad::init() {
    if (appconfig_.adprovider != "admob") return;
    plugin_ = std::make_unique<LocalAds>(engine_);
    // The adapter is given the plugin by reference, so the plugin is made first. Being declared
    // first as well, it is destroyed after the adapter.
    adapter_ = std::make_unique<AdLib>(engine_.scheduler, appconfig_.adkeys, *plugin_);
    adapter_->init();
}

void Xad::Prepare() {
    if (handles(AdSelection::interstitial) && !hasInterstitial()) LoadAd(interstitialAd);
    showBanner();
}

void Xad::Show() {
    if (handles(AdSelection::interstitial)) {
        hasInterstitial() ? ShowAd(interstitialAd) : LoadAndShow(interstitialAd);
    }
    showBanner();
}

void Xad::LoadAndShow(std::string_view type) {
    if (adapter_) adapter_->LoadAndShow(type);
}

void Xad::LoadAd(std::string_view type) {
    if (adapter_) adapter_->LoadAd(type);
}

void Xad::ShowAd(std::string_view type) {
    if (adapter_) adapter_->ShowAd(type);
}

void Xad::HideBanner() {
    if (adapter_) adapter_->HideBanner();
}

void Xad::LoadAdCheck(std::string_view type) {
    if (adapter_) adapter_->LoadAdCheck(type);
}

bool Xad::handles(AdSelection kind) const {
    const AdSelection selected = appconfig_.adkeys.adtoshow;
    return selected == AdSelection::all || selected == kind;
}

bool Xad::hasInterstitial() const {
    return appconfig_.adkeys.interstitial_state == AdState::loaded;
}

void Xad::showBanner() {
    if (handles(AdSelection::banner) && appconfig_.adkeys.banner_state != AdState::visible) {
        LoadAndShow(bannerAd);
    }
}

}  // namespace pookle
