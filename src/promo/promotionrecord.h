// This game's entry in the promotion file, and the checks on what a server may put into it.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace pookle {

struct PromotionRecord {
    std::string appid;  // The link that the card opens.
    std::string image;
    std::optional<double> appversion;
    std::string ribbon;
    std::string store;
    std::string fromid;
    std::string toid;
    bool show_endlevel = false;
    std::optional<double> show_endlevel_every;
    bool show_mainscreen = false;
    std::string title;
    std::string pitch;
    bool show_image = false;
    bool log_view = false;
    bool nag_version_update = false;
    std::string update_txt;

    // Nothing unless the entry is an object with all sixteen members.
    [[nodiscard]] static std::optional<PromotionRecord> read(const nlohmann::json& entry);
};

// The text as a finite decimal number, blanks around it aside.
[[nodiscard]] std::optional<double> decimalNumber(std::string_view text);

// Whether a download may take this name: a plain file name, and none that the game itself uses.
[[nodiscard]] bool isSafeImageName(std::string_view name);

// Whether a link may go to the system's opener, which would open a local file just as readily.
[[nodiscard]] bool isSafeLink(std::string_view link);

}  // namespace pookle
