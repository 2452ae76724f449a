/*
 * Fills the configuration table from the build's constants and an optional web host, from which
 * the promotion and log addresses are also put together.
 */
#include "gameconfig/appconfig.h"

namespace pookle {
namespace {

// Strips all closing slashes, because the paths added later begin with one. A host of slashes
// alone ends up empty and gives the fallback.
std::string webHostOr(std::string_view host, std::string_view fallback) {
    while (host.ends_with('/')) host.remove_suffix(1);
    return std::string(host.empty() ? fallback : host);
}

}  // namespace

// webhost must stay declared before url and promotions, since both are built from it.
AppConfig::AppConfig(std::string_view host)
    : domain(POOKLE_DOMAIN),
      webhost(webHostOr(host, "https://" POOKLE_DOMAIN)),
      url(webhost),
      email(POOKLE_EMAIL),
      fbpage(POOKLE_FB_PAGE),
      fbpagebrowser(POOKLE_FB_PAGE_WEB),
      ipage(POOKLE_PHOTO_PAGE),
      ipagebrowser(POOKLE_PHOTO_PAGE_WEB),
      tpage(POOKLE_MICROBLOG_PAGE),
      options{.iOSAppId = POOKLE_IOS_APP_ID, .nookAppEAN = POOKLE_NOOK_EAN},
      promotions{.url = webhost + "/promote/",
                 .key = std::string(packageId) + "_" POOKLE_STORE,
                 .promotefile = "prpooklehop2_" POOKLE_STORE,
                 .log_pr = webhost + "/asp/logpr.asp?",
                 .log_error = webhost + "/asp/logerr.asp?"},
      adkeys{.appid = POOKLE_AD_APP_ID,
             .banner_id = POOKLE_AD_BANNER_ID,
             .interstitial_id = POOKLE_AD_INTERSTITIAL_ID} {}

}  // namespace pookle
