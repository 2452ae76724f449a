/*
 * Reads one entry of the promotion file into a record and holds the checks on its values. Reading
 * is strict about presence but lenient about type: a missing or null member rejects the whole
 * entry, while an unexpected type merely ends as an empty text, a switch that is off or an absent
 * number. `read` does not check the image name or the link; callers do that before they use them.
 */
#include "promo/promotionrecord.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/ascii.h"
#include "engine/url.h"
#include "gameconfig/progressstore.h"
#include "gameconfig/settingsstore.h"
#include "promo/localads.h"

namespace pookle {
namespace {

constexpr std::array storeFiles{SettingsStore::fileName, ProgressStore::fileName};

// The store itself, or one of the names under which it is written or set aside.
bool belongsToStore(std::string_view name, std::string_view store) {
    if (!name.starts_with(store)) return false;
    const std::string_view suffix = name.substr(store.size());
    // A shared beginning is not enough: with a store called "a.json", the names "a.json",
    // "a.json.tmp" and "a.json.damaged2" belong to it, but "a.json5" does not.
    return suffix.empty() || suffix.starts_with(".tmp") || suffix.starts_with(".damaged");
}

}  // namespace

std::optional<PromotionRecord> PromotionRecord::read(const nlohmann::json& entry) {
    bool complete = true;
    const auto text = [&](const char* name) -> std::string {
        // On an entry that is no object `find` returns `end()`, so such an entry counts as
        // incomplete as well.
        const auto member = entry.find(name);
        if (member == entry.end() || member->is_null()) {
            complete = false;
            return {};
        }
        if (member->is_string()) return member->get<std::string>();
        // A number is taken as its JSON text, so 3 and "3" read alike.
        return member->is_number() ? member->dump() : "";
    };
    // Only the text "T" switches on; a JSON `true` has become an empty text by now and counts as
    // off.
    const auto isOn = [&](const char* name) { return text(name) == "T"; };

    PromotionRecord record{
        .appid = text("appid"),
        .image = text("image"),
        .appversion = decimalNumber(text("appversion")),
        .ribbon = text("ribbon"),
        .store = text("store"),
        .fromid = text("fromid"),
        .toid = text("toid"),
        .show_endlevel = isOn("show_endlevel"),
        .show_endlevel_every = decimalNumber(text("show_endlevel_every")),
        .show_mainscreen = isOn("show_mainscreen"),
        .title = text("title"),
        .pitch = text("pitch"),
        .show_image = isOn("show_image"),
        .log_view = isOn("log_view"),
        .nag_version_update = isOn("nag_version_update"),
        .update_txt = text("update_txt"),
    };
    if (!complete) return std::nullopt;
    return record;
}

std::optional<double> decimalNumber(std::string_view text) {
    while (text.starts_with(' ')) text.remove_prefix(1);
    while (text.ends_with(' ')) text.remove_suffix(1);
    double number = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // The whole text must be used up: "1.5" passes, but "1.5b" stops at the "b" and is refused. An
    // empty text is an error, and "inf" parses but is not finite.
    if (error != std::errc() || stop != end || !std::isfinite(number)) return std::nullopt;
    return number;
}

bool isSafeImageName(std::string_view name) {
    const auto isForbidden = [](char c) { return c == '/' || c == '\\' || ascii::isControl(c); };
    if (name.empty() || name == "." || name == ".." || std::ranges::any_of(name, isForbidden)) {
        return false;
    }
    // Some file systems do not tell upper case from lower.
    const std::string lower = ascii::lowered(name);
    const auto owns = [&](std::string_view store) { return belongsToStore(lower, store); };
    // Only the downloaded name has been lowered, so the folder and the store names must be lower
    // case themselves to be recognised here.
    return lower != LocalAds::folder && std::ranges::none_of(storeFiles, owns);
}

bool isSafeLink(std::string_view link) {
    const std::string scheme = urlScheme(link);
    return !scheme.empty() && scheme != "file";
}

}  // namespace pookle
