/*
 * Sends the player to a web page, another app or a store notice, with addresses taken from the app
 * configuration. Links opened through open are probed for a connection first, and a failed probe
 * ends in an alert instead; openStorePage skips that probe.
 */
#include "gameconfig/links.h"

#include <fmt/core.h>

namespace pookle {

void Links::open(Link link, std::string_view offlineText) {
    // The alert has been shown by now, so there is nothing left to do.
    if (!requireConnection(offlineText)) return;

    const AppConfig& appconfig = gameconfig_.getAppConfig();
    // There is no default: a new Link without a case of its own would fall through and open
    // nothing.
    switch (link) {
        case Link::fb: return openDeepLink(appconfig.fbpage, appconfig.fbpagebrowser);
        case Link::insta: return openDeepLink(appconfig.ipage, appconfig.ipagebrowser);
        case Link::twit: return openUrl(appconfig.tpage);
        case Link::website: return openUrl(appconfig.url);
        case Link::otherapp: return openUrl(appconfig.otherappurl);
        case Link::rate:
            return appconfig.runningasNook ? showStorePopup("Rate and Review", appconfig.options)
                                           : openUrl(appconfig.rateurl);
    }
}

// The probe can hold up the caller for its full time limit, so call this on a player's action and
// not in each frame.
bool Links::requireConnection(std::string_view offlineText) {
    if (gameconfig_.testNetworkConnection()) return true;
    engine_.alerts.show(
        {.title = "Notification", .message = std::string(offlineText), .buttons = {"OK"}});
    return false;
}

void Links::openStorePage(const StoreOptions& options, const std::string& url) {
    if (gameconfig_.getAppConfig().runningasNook) return showStorePopup("App Store", options);
    openUrl(url);
}

void Links::openUrl(const std::string& url) {
    engine_.device.openUrl(url);
}

void Links::openDeepLink(const std::string& deepLink, const std::string& webPage) {
    // The device answers false when it cannot open the deep link; the web page then takes its
    // place.
    if (!engine_.device.openUrl(deepLink)) openUrl(webPage);
}

// A desktop has no store to pop up, so an alert tells the player what to look for in one.
void Links::showStorePopup(std::string_view title, const StoreOptions& options) {
    engine_.alerts.show(
        {.title = std::string(title),
         .message = fmt::format("There is no store on this device. The app's product number is {}.",
                                options.nookAppEAN),
         .buttons = {"OK"}});
}

}  // namespace pookle
