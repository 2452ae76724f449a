// Fetches the promotion file and its picture, checks them, and only then hands the file over.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

#include "gameconfig/gameconfig.h"
#include "promo/promotionlog.h"

namespace pookle {

class PromotionFetch {
public:
    PromotionFetch(Engine& engine, GameConfig& gameconfig, PromotionLog& log)
        : engine_(engine),
          gameconfig_(gameconfig),
          settings_(gameconfig.getAppConfig().promotions),
          log_(log) {}

    void start();

private:
    void readFile(const HttpResponse& answer);
    void downloadImage(const std::string& name, nlohmann::json file);
    void store(nlohmann::json file);
    void fail(std::string_view code);

    Engine& engine_;
    GameConfig& gameconfig_;
    PromotionSettings& settings_;
    PromotionLog& log_;
};

}  // namespace pookle
