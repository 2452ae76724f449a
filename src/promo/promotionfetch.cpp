#include "promo/promotionfetch.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/url.h"

namespace pookle {
namespace {

constexpr int notFound = 404;
constexpr int unavailable = 503;

// Far beyond any real file. An answer made of nothing but brackets would decode into gigabytes.
constexpr int mostBrackets = 100'000;

nlohmann::json decode(const std::string& text) {
    const auto opens = [](char c) { return c == '[' || c == '{'; };
    if (std::ranges::count_if(text, opens) > mostBrackets) return nullptr;
    return nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
}

}  // namespace

void PromotionFetch::start() {
    settings_.gotpromotion = false;
    settings_.initiating = true;
    engine_.network.request(settings_.url + settings_.promotefile + ".txt",
                            [this](const HttpResponse& answer) { readFile(answer); });
}

void PromotionFetch::readFile(const HttpResponse& answer) {
    if (answer.isError || answer.status == notFound || answer.status == unavailable) {
        return fail("json_no_get");
    }
    nlohmann::json file = decode(answer.body);
    if (!file.is_object()) return fail("cant_decode");

    const auto entry = file.find(settings_.key);
    if (entry == file.end() || entry->is_null()) return fail("no_promo");
    const auto record = PromotionRecord::read(*entry);
    if (!record) return fail("not_tbled");

    if (!record->show_image) return store(std::move(file));
    if (!isSafeImageName(record->image)) return fail("no_imgkey");
    downloadImage(record->image, std::move(file));
}

void PromotionFetch::downloadImage(const std::string& name, nlohmann::json file) {
    // Shared, so that it is never copied: a copy recurses as deep as the server cares to nest.
    auto waiting = std::make_shared<nlohmann::json>(std::move(file));
    engine_.network.request(settings_.url + percentEncoded(name),
                            [this, name, waiting](const HttpResponse& answer) {
                                if (!answer.ok() || !engine_.files.write(name, answer.body))
                                    return fail("not_imged");
                                store(std::move(*waiting));
                            });
}

void PromotionFetch::store(nlohmann::json file) {
    gameconfig_.assignPromotion(std::move(file));
    settings_.gotpromotion = true;
    settings_.initiating = false;
    settings_.promotionerror = false;
}

void PromotionFetch::fail(std::string_view code) {
    settings_.initiating = false;
    // Of several failures in a row, only the first is reported.
    if (!std::exchange(settings_.promotionerror, true)) log_.error(code);
}

}  // namespace pookle
