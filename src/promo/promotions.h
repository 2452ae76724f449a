// Cross-promotion: fetches the maker's promotion, offers it on a card and announces new versions.
#pragma once

#include <optional>
#include <string_view>

#include "engine/engine.h"
#include "promo/promotionfetch.h"
#include "promo/promotionlog.h"
#include "promo/promotionrecord.h"

namespace pookle {

class Links;

class Promotions {
public:
    Promotions(Engine& engine, GameConfig& gameconfig, Links& links);

    // Unless a fetch is under way: withdraws the held promotion and, when online, fetches anew.
    void refresh();
    // Starts one fetch. Its outcome shows in the promotion settings' flags.
    void initiate() { fetch_.start(); }

    [[nodiscard]] bool showInMainScreen() const;
    [[nodiscard]] bool showInEndlevelChoose() const;
    [[nodiscard]] bool showInEndlevel() const;

    // The card, tiny and ready to be popped in; empty when its picture is missing. The listener
    // hears the parts "promote" and "closepromote", and runs their `exec` when a touch ends.
    Handle<Group> parseObj(const Handle<Group>& parent, Vec2 at, const TouchListener& listener);
    Handle<Group> parseImage(const Handle<Group>& parent, Vec2 at, const TouchListener& listener);

    // Raises an alert when the promotion names a newer version of this game.
    void versionUpdate();

    void logpr();
    void logerror(std::string_view code) { log_.error(code); }

private:
    // The record of the last good fetch, and the same only while it may be shown.
    [[nodiscard]] std::optional<PromotionRecord> held() const;
    [[nodiscard]] std::optional<PromotionRecord> offered() const;

    void openPromotedApp();
    void openOwnStorePage();

    Engine& engine_;
    GameConfig& gameconfig_;
    AppConfig& appconfig_;
    Links& links_;
    PromotionLog log_;
    PromotionFetch fetch_;
};

}  // namespace pookle
