#include "gameconfig/storefiles.h"

#include <fmt/core.h>

#include <cstdio>
#include <nlohmann/json.hpp>
#include <utility>

namespace pookle {
namespace {

using nlohmann::json;

std::optional<json> decodeObject(const std::optional<std::string>& text) {
    if (!text) return std::nullopt;
    json record = json::parse(*text, nullptr, /*allow_exceptions=*/false);
    if (!record.is_object()) return std::nullopt;
    return std::make_optional(std::move(record));
}

}  // namespace

json StoreFiles::read(const std::string& name) {
    const auto held = unsaved_.find(name);
    auto record = decodeObject(held != unsaved_.end() ? held->second
                                                      : files_.read(Directory::documents, name));
    return record ? std::move(*record) : CopyToDocuments(name);
}

void StoreFiles::write(const std::string& name, const json& record) {
    writeText(name, record.dump());
}

json StoreFiles::CopyToDocuments(const std::string& name) {
    unread_.insert(name);
    const auto text = files_.read(Directory::resources, name);
    auto record = decodeObject(text);
    writeText(name, record ? *text : "{}");
    return record ? std::move(*record) : json::object();
}

// A file that we could not read may still be rescued by hand, so it is never overwritten.
bool StoreFiles::makeWayFor(const std::string& name) {
    if (!unread_.contains(name) || !files_.exists(Directory::documents, name)) return true;
    if (!files_.setAside(name)) return false;
    fmt::print(stderr, "{} could not be read and has been set aside\n", name);
    return true;
}

void StoreFiles::writeText(const std::string& name, std::string text) {
    if (makeWayFor(name) && files_.write(name, text)) {
        unread_.erase(name);
        unsaved_.erase(name);
        return;
    }
    unsaved_[name] = std::move(text);
    if (!std::exchange(hasWarned_, true)) {
        fmt::print(stderr,
                   "cannot write to the documents directory: progress and settings will last only "
                   "until the game is closed\n");
    }
}

}  // namespace pookle
