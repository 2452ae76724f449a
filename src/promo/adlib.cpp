/*
 * Stands between the game and the ad plugin, and turns a kind's name into its unit id and state
 * within the shared AdKeys. Calls go out through activeKind, which lets nothing pass until the
 * plugin's init event has made the network active. Results come back later through hear, which
 * records them as states, and LoadAndShow and HideBanner decide by those states.
 */
#include "promo/adlib.h"

#include <algorithm>
#include <array>

namespace pookle {
namespace {

constexpr Duration timeToLoad = 2500ms;

}  // namespace

// Pointers to members, so that one constant table serves whichever AdKeys the adapter holds:
// `adkeys_.*kind->state` is that kind's state there.
struct AdLib::Kind {
    std::string_view type;
    std::string AdKeys::*unitId;
    AdState AdKeys::*state;
};

const AdLib::Kind* AdLib::kindOf(std::string_view type) {
    // Static, because callers keep pointers into the table, LoadAndShow even beyond its own
    // return.
    static constexpr std::array<Kind, 5> kinds{{
        {bannerAd, &AdKeys::banner_id, &AdKeys::banner_state},
        {interstitialAd, &AdKeys::interstitial_id, &AdKeys::interstitial_state},
        {"rewardedVideo", &AdKeys::rewardedVideo_id, &AdKeys::rewardedVideo_state},
        {"rewardedInterstitial", &AdKeys::rewardedInterstitial_id,
         &AdKeys::rewardedInterstitial_state},
        {"appOpen", &AdKeys::appOpen_id, &AdKeys::appOpen_state},
    }};
    const auto* kind = std::ranges::find(kinds, type, &Kind::type);
    return kind != kinds.end() ? kind : nullptr;
}

const AdLib::Kind* AdLib::activeKind(std::string_view type) const {
    return adkeys_.state == AdNetworkState::active ? kindOf(type) : nullptr;
}

void AdLib::init() {
    // Without an app id the plugin is not started, so no init event comes from it and activeKind
    // keeps refusing.
    if (adkeys_.appid.empty()) {
        adkeys_.state = AdNetworkState::notActive;
        return;
    }
    plugin_.init([this](const AdEvent& event) { hear(event); }, adkeys_.appid, adkeys_.testmode);
}

void AdLib::hear(const AdEvent& event) {
    const auto enter = [&](AdState state) {
        if (const Kind* kind = kindOf(event.type)) adkeys_.*kind->state = state;
    };
    switch (event.phase) {
        case AdEvent::Phase::init: adkeys_.state = AdNetworkState::active; break;
        case AdEvent::Phase::loaded: enter(AdState::loaded); break;
        case AdEvent::Phase::closed: enter(AdState::closed); break;
        case AdEvent::Phase::failed: enter(AdState::failed); break;
        case AdEvent::Phase::clicked: break;
    }
}

void AdLib::LoadAd(std::string_view type) {
    const Kind* kind = activeKind(type);
    if (kind == nullptr) return;
    const std::string& unitId = adkeys_.*kind->unitId;
    if (!unitId.empty()) plugin_.load(type, unitId);
}

void AdLib::ShowAd(std::string_view type) {
    const Kind* kind = activeKind(type);
    if (kind == nullptr) return;
    if (adkeys_.*kind->state == AdState::loaded) plugin_.show(type);
    adkeys_.*kind->state = AdState::visible;
}

void AdLib::LoadAndShow(std::string_view type) {
    const Kind* kind = activeKind(type);
    if (kind == nullptr) return;
    // Drops any older state, so that the check below passes only if a loaded event has come since.
    adkeys_.*kind->state = AdState::loading;
    LoadAd(type);
    // Captures the table entry and not `type`, whose characters may be gone when the timer fires.
    // An advert that loads after 2600 ms has missed the check at 2500 ms and is not shown by this
    // call.
    timers_.after(timeToLoad, [this, kind] {
        if (adkeys_.*kind->state == AdState::loaded && plugin_.isLoaded(kind->type)) {
            ShowAd(kind->type);
        }
    });
}

void AdLib::HideBanner() {
    if (activeKind(bannerAd) == nullptr || adkeys_.banner_state != AdState::visible) return;
    plugin_.hide();
    adkeys_.banner_state = AdState::closed;
}

void AdLib::LoadAdCheck(std::string_view type) {
    if (activeKind(type) != nullptr && !plugin_.isLoaded(type)) LoadAd(type);
}

}  // namespace pookle
