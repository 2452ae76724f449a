#include "gameconfig/storefiles.h"

#include <fmt/core.h>

#include <cstdio>
#include <nlohmann/json.hpp>
#include <string_view>
#include <utility>

namespace pookle {
namespace {

using nlohmann::json;

// The game's own documents are three levels deep. Writing a document out, or copying it, takes one
// call for each level, so a document nested many thousands deep would run out of stack: one deeper
// than this is as damaged as one that is not JSON.
constexpr int deepestNesting = 64;

// Counts only the brackets outside strings. Text that is not JSON is refused by the decoder anyway,
// so the count need not check the form.
bool isNestedDeeperThan(std::string_view text, int deepest) {
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (const char c : text) {
        if (inString) {
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > deepest) return true;
        } else if ((c == ']' || c == '}') && --depth < 0) {
            return false;  // The decoder refuses the text at this bracket.
        }
    }
    return false;
}

std::optional<json> decodeObject(const std::optional<std::string>& text) {
    if (!text || isNestedDeeperThan(*text, deepestNesting)) return std::nullopt;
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

// Every text goes by way of memory, so that it is tried again until it is written.
void StoreFiles::writeText(const std::string& name, std::string text) {
    unsaved_[name] = std::move(text);
    writeUnsaved();
}

void StoreFiles::writeUnsaved() {
    for (auto document = unsaved_.begin(); document != unsaved_.end();) {
        const auto& [name, text] = *document;
        if (makeWayFor(name) && files_.write(name, text)) {
            unread_.erase(name);
            document = unsaved_.erase(document);
        } else {
            ++document;
        }
    }
    if (!unsaved_.empty() && !std::exchange(hasWarned_, true)) {
        fmt::print(stderr,
                   "cannot write to the documents directory: progress and settings will last only "
                   "until the game is closed\n");
    }
}

}  // namespace pookle
