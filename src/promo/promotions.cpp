/*
 * Ties the fetch, the log and the card together through the shared promotion settings. `refresh`
 * starts a fetch, and once that has set `gotpromotion`, the questions about where to show the card
 * are answered from the stored file, whose entry is read again on each call. `offered` respects
 * that flag and decides about showing and nagging. `held` ignores it, so a card already on screen
 * can still be opened while a new fetch is running.
 */
#include "promo/promotions.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "gameconfig/display.h"
#include "gameconfig/links.h"
#include "promo/promotioncard.h"

namespace pookle {
namespace {

constexpr float dotScale = 0.01F;

constexpr const char* newVersionMessage =
    "There is a new version available in the app store, to maximize gameplay experience, "
    "it's advisable to update your version.";
// The position of "Update now" among the alert's buttons; the two must change together.
constexpr int updateNowButton = 0;

void makeControl(Node& part, std::string id, const TouchListener& listener, Action exec) {
    part.id = std::move(id);
    part.onTouch = listener;
    part.exec = std::move(exec);
}

// A link to a store's review page becomes one to the app's own page there.
std::string appPageOf(std::string link) {
    constexpr std::string_view review = "zune:reviewapp";
    // The search resumes where the last replacement was made. The new text does not contain the
    // old, so the loop ends: "zune:reviewapp?x" becomes "zune:navigate?x".
    for (auto at = link.find(review); at != std::string::npos; at = link.find(review, at)) {
        link.replace(at, review.size(), "zune:navigate");
    }
    return link;
}

}  // namespace

// Members are initialised in the order of their declaration: `log_` needs `appconfig_`, and
// `fetch_` keeps a reference to `log_`, so the class must go on declaring them in this order.
Promotions::Promotions(Engine& engine, GameConfig& gameconfig, Links& links)
    : engine_(engine),
      gameconfig_(gameconfig),
      appconfig_(gameconfig.getAppConfig()),
      links_(links),
      log_(engine.network, appconfig_.promotions),
      fetch_(engine, gameconfig, log_) {}

void Promotions::refresh() {
    // `initiating` stays set until the fetch ends in success or failure, so a call in between
    // neither starts a second one nor withdraws anything.
    if (appconfig_.promotions.initiating) return;
    appconfig_.promotions.gotpromotion = false;
    if (gameconfig_.testNetworkConnection()) initiate();
}

bool Promotions::showInMainScreen() const {
    const auto record = offered();
    return record && record->show_mainscreen;
}

bool Promotions::showInEndlevelChoose() const {
    const auto record = offered();
    return record && record->show_endlevel;
}

bool Promotions::showInEndlevel() const {
    if (!showInEndlevelChoose()) return false;
    // The record is there, since the check above has just read the same one. An absent or
    // unreadable number becomes 0 and is turned away below, before `fmod` could divide by it. With
    // 3, the card shows at level starts 3, 6 and 9, but not at 4.
    const double every = held()->show_endlevel_every.value_or(0);
    return every != 0 && std::fmod(appconfig_.levelstarts, every) == 0;
}

Handle<Group> Promotions::parseObj(const Handle<Group>& parent, Vec2 at,
                                   const TouchListener& listener) {
    return parseImage(parent, at, listener);
}

Handle<Group> Promotions::parseImage(const Handle<Group>& parent, Vec2 at,
                                     const TouchListener& listener) {
    const auto record = held();
    const auto card = record ? buildPromotionCard(engine_, *parent, *record) : std::nullopt;
    if (!card) return {};

    makeControl(*card->face, "promote", listener, [this] { openPromotedApp(); });
    makeControl(*card->closer, "closepromote", listener,
                [group = card->group] { groupClean(group); });
    card->group->moveTo(at);
    card->group->setScale(dotScale);
    return card->group;
}

void Promotions::versionUpdate() {
    const auto record = offered();
    if (!record || !record->nag_version_update) return;
    const auto running = decimalNumber(appconfig_.appversion);
    // Versions compare as decimal numbers: 1.2 is told about 1.3, equal versions stay silent, and
    // a text such as "1.2.3" is no number and raises no alert.
    if (!running || !record->appversion || *running >= *record->appversion) return;

    engine_.alerts.show({
        .title = appconfig_.title + " - New Version Available",
        .message = newVersionMessage + record->update_txt,
        .buttons = {"Update now", "Update later"},
        .onAnswer =
            [this](int button) {
                if (button == updateNowButton) openOwnStorePage();
            },
    });
}

void Promotions::logpr() {
    if (const auto record = held()) log_.click(*record);
}

std::optional<PromotionRecord> Promotions::held() const {
    const nlohmann::json* file = gameconfig_.returnPromotion();
    const std::string& key = appconfig_.promotions.key;
    if (file == nullptr || !file->contains(key)) return std::nullopt;
    return PromotionRecord::read(file->at(key));
}

std::optional<PromotionRecord> Promotions::offered() const {
    return appconfig_.promotions.gotpromotion ? held() : std::nullopt;
}

void Promotions::openPromotedApp() {
    // Read at the moment of the touch, so this follows the file held now, which a later fetch may
    // have replaced since the card was drawn.
    const auto record = held();
    if (!record) return;
    if (!links_.requireConnection("Internet connectivity is required to open App Store")) return;
    logpr();
    // The store's pop-up takes the id as data; only the system's opener would act on it.
    if (appconfig_.runningasNook || isSafeLink(record->appid)) {
        links_.openStorePage({.iOSAppId = record->appid, .nookAppEAN = record->appid},
                             record->appid);
    }
}

void Promotions::openOwnStorePage() {
    if (links_.requireConnection("Internet connectivity is required to view App Store.")) {
        links_.openStorePage(appconfig_.options, appPageOf(appconfig_.rateurl));
    }
}

}  // namespace pookle
