/*
 * Turns a clicked record or an error code into a query behind the configured log address and sends
 * it, ignoring the answer. The values are percent-encoded, so an "&" or "=" inside one cannot
 * break the query apart.
 */
#include "promo/promotionlog.h"

#include <fmt/format.h>

#include "engine/url.h"

namespace pookle {

void PromotionLog::click(const PromotionRecord& record) {
    if (!record.log_view) return;
    send(fmt::format("{}storeid={}&fromid={}&toid={}&ribbon={}", settings_.log_pr,
                     percentEncoded(record.store), percentEncoded(record.fromid),
                     percentEncoded(record.toid), percentEncoded(record.ribbon)));
}

void PromotionLog::error(std::string_view code) {
    if (!settings_.logerror) return;
    send(fmt::format("{}key1={}&key2={}&msg={}", settings_.log_error,
                     percentEncoded(settings_.promotefile), percentEncoded(settings_.key),
                     percentEncoded(code)));
}

void PromotionLog::send(const std::string& url) {
    network_.request(url, [](const HttpResponse&) {});
}

}  // namespace pookle
