// Everything that leads out of the game: the maker's pages and the store.
#pragma once

#include <string>
#include <string_view>

#include "gameconfig/gameconfig.h"

namespace pookle {

enum class Link { fb, insta, twit, website, otherapp, rate };

class Links {
public:
    Links(Engine& engine, GameConfig& gameconfig) : engine_(engine), gameconfig_(gameconfig) {}

    // Opens the link when there is a connection. `offlineText` is the alert's whole message, as
    // "Internet connectivity is required to see other Games".
    void open(Link link, std::string_view offlineText);

    // Probes the connection. Without one it shows the message in a "Notification" alert.
    [[nodiscard]] bool requireConnection(std::string_view offlineText);

    // An app's store page, without a probe: the store's pop-up in a build that has one, else `url`.
    void openStorePage(const StoreOptions& options, const std::string& url);

private:
    void openUrl(const std::string& url);
    void openDeepLink(const std::string& deepLink, const std::string& webPage);
    void showStorePopup(std::string_view title, const StoreOptions& options);

    Engine& engine_;
    GameConfig& gameconfig_;
};

}  // namespace pookle
