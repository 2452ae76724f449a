// Files without a disk: the documents live in memory, the resources are the project's assets.
#pragma once

#include <map>
#include <string>

#include "engine/services.h"

namespace pookle {

class HeadlessFiles final : public Files {
public:
    std::map<std::string, std::string, std::less<>> documents;
    bool writable = true;
    int writes = 0;  // Those that succeeded.

    [[nodiscard]] bool exists(Directory directory, std::string_view name) const override;
    [[nodiscard]] std::optional<std::string> read(Directory directory,
                                                  std::string_view name) const override;
    bool write(std::string_view name, std::string_view contents) override;
    bool setAside(std::string_view name) override;
};

}  // namespace pookle
