// What the game needs of an ad network's plugin.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/services.h"

namespace pookle {

// The kinds of advert that the game itself asks for.
inline constexpr std::string_view bannerAd = "banner";
inline constexpr std::string_view interstitialAd = "interstitial";

struct AdEvent {
    enum class Phase { init, loaded, closed, clicked, failed };

    Phase phase = Phase::init;
    std::string type;
};

// Events arrive on the frame loop, never from inside a call.
class AdPlugin : public Service {
public:
    using Listener = std::function<void(const AdEvent&)>;

    virtual void init(Listener listener, std::string_view appId, bool testMode) = 0;
    virtual void load(std::string_view type, std::string_view adUnitId) = 0;
    virtual void show(std::string_view type) = 0;
    // Takes the banner away.
    virtual void hide() = 0;
    [[nodiscard]] virtual bool isLoaded(std::string_view type) const = 0;
};

}  // namespace pookle
