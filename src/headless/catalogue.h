// Numbers the pictures or sounds that are asked for, and notes those that the assets lack.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/services.h"

namespace pookle {

class Catalogue {
public:
    explicit Catalogue(const Files& files) : files_(files) {}

    // The same number for the same name.
    std::uint32_t enter(std::string_view name, Directory directory = Directory::resources);

    [[nodiscard]] const std::string& nameOf(std::uint32_t number) const {
        return names_.at(number);
    }
    [[nodiscard]] const std::vector<std::string>& missing() const { return missing_; }

private:
    const Files& files_;
    std::vector<std::string> names_{""};  // Number 0 is nothing.
    std::map<std::string, std::uint32_t, std::less<>> numbers_;
    std::vector<std::string> missing_;
};

}  // namespace pookle
