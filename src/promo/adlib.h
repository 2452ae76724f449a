// The adapter for the ad network: it drives the plugin and keeps each kind's state in `adkeys`.
#pragma once

#include <string_view>

#include "engine/timer.h"
#include "gameconfig/appconfig.h"
#include "promo/adplugin.h"

namespace pookle {

// Until the plugin reports that it has started, and for an unknown kind, every call does nothing.
class AdLib {
public:
    AdLib(Scheduler& scheduler, AdKeys& adkeys, AdPlugin& plugin)
        : adkeys_(adkeys), plugin_(plugin), timers_(scheduler) {}

    void init();

    void LoadAd(std::string_view type);
    void ShowAd(std::string_view type);
    // Shows the advert a fixed time from now, if it has loaded by then.
    void LoadAndShow(std::string_view type);
    void HideBanner();
    // Loads the advert unless the plugin has one ready.
    void LoadAdCheck(std::string_view type);

private:
    struct Kind;

    [[nodiscard]] static const Kind* kindOf(std::string_view type);
    [[nodiscard]] const Kind* activeKind(std::string_view type) const;
    void hear(const AdEvent& event);

    AdKeys& adkeys_;
    AdPlugin& plugin_;
    TimerList timers_;
};

}  // namespace pookle
