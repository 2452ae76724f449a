/*
 * Keeps documents in a map and reads resources from the assets folder fixed at build time.
 * Clearing writable makes write and setAside fail without touching the documents, which imitates a
 * folder that refuses writing.
 */
#include "headless/files.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace pookle {
namespace {

std::filesystem::path resourcePath(std::string_view name) {
    return std::filesystem::path(POOKLE_SOURCE_ASSETS) / name;
}

}  // namespace

bool HeadlessFiles::exists(Directory directory, std::string_view name) const {
    return directory == Directory::documents ? documents.contains(name)
                                             : is_regular_file(resourcePath(name));
}

std::optional<std::string> HeadlessFiles::read(Directory directory, std::string_view name) const {
    if (!exists(directory, name)) return std::nullopt;
    // The check above has found the name, so the result of find needs no test of its own.
    if (directory == Directory::documents) return documents.find(name)->second;

    std::ostringstream contents;
    // Binary mode keeps the bytes as they are. An empty file sets the stream's fail state, but the
    // text is still the empty string wanted here.
    contents << std::ifstream(resourcePath(name), std::ios::binary).rdbuf();
    return contents.str();
}

bool HeadlessFiles::write(std::string_view name, std::string_view contents) {
    if (!writable) return false;
    documents[std::string(name)] = contents;
    ++writes;
    return true;
}

bool HeadlessFiles::setAside(std::string_view name) {
    if (!writable || !documents.contains(name)) return false;
    // Extracting the node lets the key change while the contents stay where they are.
    auto document = documents.extract(std::string(name));
    document.key() = asideName(name);
    documents.insert(std::move(document));
    return true;
}

}  // namespace pookle
