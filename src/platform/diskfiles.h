// The resource and documents folders on a real disk.
#pragma once

#include <filesystem>

#include "engine/services.h"

namespace pookle {

// The game's folder among the user's data, by the XDG rules.
[[nodiscard]] std::filesystem::path defaultDocumentsFolder();

class DiskFiles final : public Files {
public:
    // The documents folder is made by the first write.
    DiskFiles(std::filesystem::path resources, std::filesystem::path documents);

    [[nodiscard]] std::filesystem::path pathOf(Directory directory, std::string_view name) const;

    [[nodiscard]] bool exists(Directory directory, std::string_view name) const override;
    [[nodiscard]] std::optional<std::string> read(Directory directory,
                                                  std::string_view name) const override;
    bool write(std::string_view name, std::string_view contents) override;
    bool setAside(std::string_view name) override;

private:
    std::filesystem::path resources_;
    std::filesystem::path documents_;
};

}  // namespace pookle
