// Promotion entries to start from.
#pragma once

#include <nlohmann/json.hpp>

namespace pookle {

// A complete entry for a text card, with the changes merged in; a null takes a member out.
inline nlohmann::json promotionEntry(const nlohmann::json& changes = nlohmann::json::object()) {
    auto entry = nlohmann::json::parse(R"({
        "appid": "market://details?id=moles", "image": "moles.png", "appversion": "3.0",
        "ribbon": "new", "store": "shop", "fromid": "hops", "toid": "moles",
        "show_endlevel": "T", "show_endlevel_every": 3, "show_mainscreen": "T",
        "title": "Mole Patrol", "pitch": "Dig in!", "show_image": "F", "log_view": "T",
        "nag_version_update": "T", "update_txt": ""})");
    entry.merge_patch(changes);
    return entry;
}

}  // namespace pookle
