// The JSON documents that keep settings and progress, guarded against damage and full disks.
#pragma once

#include <map>
#include <nlohmann/json_fwd.hpp>
#include <set>
#include <string>

#include "engine/services.h"

namespace pookle {

class StoreFiles {
public:
    explicit StoreFiles(Files& files) : files_(files) {}

    // Always an object. A document that is missing, or damaged and therefore set aside, starts anew
    // from the resource of the same name.
    [[nodiscard]] nlohmann::json read(const std::string& name);

    // What cannot be written is kept in memory, and read from there, until a write succeeds.
    void write(const std::string& name, const nlohmann::json& record);

    // Tries again to write every document kept in memory. Each write does so too, so that a folder
    // that can be written again soon holds them all.
    void writeUnsaved();

private:
    nlohmann::json CopyToDocuments(const std::string& name);
    bool makeWayFor(const std::string& name);
    void writeText(const std::string& name, std::string text);

    Files& files_;
    std::set<std::string> unread_;
    std::map<std::string, std::string> unsaved_;
    bool hasWarned_ = false;
};

}  // namespace pookle
