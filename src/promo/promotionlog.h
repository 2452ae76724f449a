// Reports to the maker's click log and error log. Their answers are of no interest.
#pragma once

#include <string_view>

#include "engine/services.h"
#include "gameconfig/appconfig.h"
#include "promo/promotionrecord.h"

namespace pookle {

class PromotionLog {
public:
    PromotionLog(Network& network, const PromotionSettings& settings)
        : network_(network), settings_(settings) {}

    // Only when the record asks for it.
    void click(const PromotionRecord& record);
    // Only when the settings ask for it.
    void error(std::string_view code);

private:
    void send(const std::string& url);

    Network& network_;
    const PromotionSettings& settings_;
};

}  // namespace pookle
