// The game's own ad plugin. It talks to no network: the advert of a kind is the picture
// "adverts/<kind>.png" in the documents directory, and without one the load fails.
#pragma once

#include <map>
#include <string>

#include "engine/engine.h"
#include "promo/adplugin.h"

namespace pookle {

class LocalAds final : public AdPlugin {
public:
    static constexpr std::string_view folder = "adverts";

    explicit LocalAds(Engine& engine) : engine_(engine), timers_(engine.scheduler) {}
    ~LocalAds() override;

    void init(Listener listener, std::string_view appId, bool testMode) override;
    void load(std::string_view type, std::string_view adUnitId) override;
    void show(std::string_view type) override;
    void hide() override { banner_.remove(); }
    [[nodiscard]] bool isLoaded(std::string_view type) const override {
        return loaded_.contains(type);
    }

private:
    void report(AdEvent event);
    void showBanner(PictureId picture);
    void coverScreen(PictureId picture, const std::string& type);
    void addCloseIcon(const Action& close);

    Engine& engine_;
    TimerList timers_;
    Listener listener_;
    std::map<std::string, PictureId, std::less<>> loaded_;
    Handle<Image> banner_;
    Handle<Group> cover_;
    Hold keys_;
    Hold suspension_;
};

}  // namespace pookle
