// The configuration table: texts, links, switches and counters that the whole game shares.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/duration.h"

namespace pookle {

inline constexpr std::string_view gameTitle = "Pookle Hops 2";
inline constexpr std::string_view packageId = "com.orvantis.pooklehop2";
inline constexpr std::string_view limitedModel = "BNRV200";

// What the store's pop-ups are told about an app.
struct StoreOptions {
    std::string iOSAppId;
    std::string nookAppEAN;
    std::vector<std::string> supportedAndroidStores{"nook"};
};

struct PromotionSettings {
    std::string url;          // The promotion folder, ending in "/".
    std::string key;          // This game's entry in the promotion file.
    std::string promotefile;  // Without its ".txt".
    std::string log_pr;       // The click log, ending in "?".
    std::string log_error;    // The error log, ending in "?".
    bool gotpromotion = false;
    bool initiating = false;
    bool promotionerror = false;
    bool logerror = false;
};

enum class AdNetworkState { notActive, active };
enum class AdState { closed, loading, loaded, visible, failed };
enum class AdSelection { all, interstitial, banner };

// An empty id means that such adverts are never asked for.
struct AdKeys {
    std::string appid;
    bool testmode = false;
    AdNetworkState state = AdNetworkState::notActive;

    std::string banner_id;
    std::string interstitial_id;
    std::string rewardedVideo_id;
    std::string rewardedInterstitial_id;
    std::string appOpen_id;

    AdState banner_state = AdState::closed;
    AdState interstitial_state = AdState::closed;
    AdState rewardedVideo_state = AdState::closed;
    AdState rewardedInterstitial_state = AdState::closed;
    AdState appOpen_state = AdState::closed;

    AdSelection adtoshow = AdSelection::interstitial;
};

enum class ModalWindow { none, exitbox };

struct AppConfig {
    // Fills in the build's addresses. A web host, as "http://127.0.0.1:8080", replaces the maker's.
    explicit AppConfig(std::string_view host = {});

    std::string title{gameTitle};
    std::string appversion = "3.0";
    std::string company = "A game by Orvantis";

    std::string domain;   // The maker's, as the splash shows it.
    std::string webhost;  // Scheme and host, without a closing "/".
    std::string url;
    std::string email;
    std::string fbpage;
    std::string fbpagebrowser;
    std::string ipage;
    std::string ipagebrowser;
    std::string tpage;
    std::string rateurl = "market://details?id=" + std::string(packageId);
    std::string otherappurl = "market://search?q=pub:ORVANTIS";
    StoreOptions options;

    bool runningasNook = false;
    bool showratelink = true;
    bool showotherapp = true;
    int nagevery = 3;
    Duration hintdelay = 5000ms;

    // The player's settings, which alone are stored.
    bool soundstate = true;
    bool musicstate = true;  // During play; the menus always have music.
    bool bannerstate = true;
    bool hintstate = true;

    bool modaled = false;
    ModalWindow modaledwindow = ModalWindow::none;
    int levelstarts = 0;  // Levels completed in this run.
    int numchannels = 0;  // Effects that are sounding.
    int maxchannels = 20;
    std::string limitedanim{limitedModel};
    std::string device;

    PromotionSettings promotions;
    std::string adprovider = "admob";
    AdKeys adkeys;
};

}  // namespace pookle
