// The advert facade: it picks the configured provider and decides which kinds to load and show.
#pragma once

#include <memory>
#include <string_view>

#include "engine/engine.h"
#include "gameconfig/appconfig.h"

namespace pookle {

class AdLib;
class AdPlugin;
class GameConfig;

// Until `init` has found an adapter for the provider, every call does nothing.
class Xad {
public:
    Xad(Engine& engine, GameConfig& gameconfig);
    ~Xad();

    void init();
    // Loads adverts for the next level start.
    void Prepare();
    // Shows an interstitial now, or a little later when it has yet to be loaded.
    void Show();

    // Null while there is no adapter.
    [[nodiscard]] AdPlugin* ReturnAdProviderClient() const { return plugin_.get(); }

    void LoadAndShow(std::string_view type);
    void LoadAd(std::string_view type);
    void ShowAd(std::string_view type);
    void HideBanner();
    void LoadAdCheck(std::string_view type);

private:
    [[nodiscard]] bool handles(AdSelection kind) const;
    [[nodiscard]] bool hasInterstitial() const;
    void showBanner();

    Engine& engine_;
    AppConfig& appconfig_;
    std::unique_ptr<AdPlugin> plugin_;
    std::unique_ptr<AdLib> adapter_;
};

}  // namespace pookle
