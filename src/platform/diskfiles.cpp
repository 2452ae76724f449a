/*
 * Reads and writes whole files in the resources and documents folders. A document is never written
 * in place: write fills and syncs a temporary file, renames it over the target and then syncs the
 * folder, so that a crash leaves the old contents or the new, not a mixture. Disk errors come back
 * as false or as no value, and OpenFile closes its descriptor on every path.
 */
#include "platform/diskfiles.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <system_error>
#include <utility>

namespace pookle {
namespace {

namespace fs = std::filesystem;

class OpenFile {
public:
    // O_CLOEXEC keeps programs that the game starts from inheriting the file. The mode matters
    // only when the file is created, and the umask narrows it.
    OpenFile(const fs::path& path, int flags)
        : descriptor_(::open(path.c_str(), flags | O_CLOEXEC, 0666)) {}
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() {
        if (descriptor_ >= 0) ::close(descriptor_);
    }

    // Each of these fails when the file did not open.
    [[nodiscard]] std::optional<std::string> readAll() const {
        std::string contents;
        std::array<char, 16384> block{};
        while (true) {
            const ssize_t count = ::read(descriptor_, block.data(), block.size());
            if (count == 0) return contents;
            if (count > 0) contents.append(block.data(), static_cast<std::size_t>(count));
            // A call that a signal interrupted is tried again; other errors discard what was read
            // so far.
            if (count < 0 && errno != EINTR) return std::nullopt;
        }
    }

    [[nodiscard]] bool writeAll(std::string_view contents) const {
        while (!contents.empty()) {
            const ssize_t count = ::write(descriptor_, contents.data(), contents.size());
            // A write may take only a part: if 4 of 10 bytes went out, the next round offers the
            // other 6.
            if (count > 0) contents.remove_prefix(static_cast<std::size_t>(count));
            if (count < 0 && errno != EINTR) return false;
        }
        return true;
    }

    [[nodiscard]] bool sync() const { return ::fsync(descriptor_) == 0; }

private:
    int descriptor_;
};

bool writeSynced(const fs::path& path, std::string_view contents) {
    const OpenFile file(path, O_WRONLY | O_CREAT | O_TRUNC);
    // Empty contents skip the write loop, so for them it is the sync that tells whether the file
    // opened.
    return file.writeAll(contents) && file.sync();
}

bool renameSynced(const fs::path& from, const fs::path& to) {
    std::error_code error;
    fs::rename(from, to, error);
    if (error) return false;
    // The rename stands even on a file system that cannot sync a folder.
    static_cast<void>(OpenFile(to.parent_path(), O_RDONLY | O_DIRECTORY).sync());
    return true;
}

// The XDG rules have a relative path ignored, like an empty one.
std::optional<fs::path> folderFromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    if (value == nullptr || !fs::path(value).is_absolute()) return std::nullopt;
    return value;
}

}  // namespace

fs::path defaultDocumentsFolder() {
    const fs::path home = folderFromEnvironment("HOME").value_or(".");
    // With HOME at "/h" and XDG_DATA_HOME unset, this gives "/h/.local/share/pooklehops".
    return folderFromEnvironment("XDG_DATA_HOME").value_or(home / ".local/share") / "pooklehops";
}

DiskFiles::DiskFiles(fs::path resources, fs::path documents)
    : resources_(std::move(resources)), documents_(std::move(documents)) {}

fs::path DiskFiles::pathOf(Directory directory, std::string_view name) const {
    return (directory == Directory::resources ? resources_ : documents_) / name;
}

bool DiskFiles::exists(Directory directory, std::string_view name) const {
    std::error_code error;
    return fs::exists(pathOf(directory, name), error);
}

std::optional<std::string> DiskFiles::read(Directory directory, std::string_view name) const {
    return OpenFile(pathOf(directory, name), O_RDONLY).readAll();
}

bool DiskFiles::write(std::string_view name, std::string_view contents) {
    const fs::path target = pathOf(Directory::documents, name);
    // The ending is added, not swapped, so "a.json" becomes "a.json.tmp". It lies beside the
    // target because a rename cannot cross file systems.
    const fs::path temporary = fs::path(target) += ".tmp";

    std::error_code error;
    // The error is not looked at: without the folder, opening the temporary file fails and write
    // answers false.
    fs::create_directories(documents_, error);
    // The contents must be on disk before the rename puts them in the target's place. If either
    // step fails, the temporary file is removed.
    if (writeSynced(temporary, contents) && renameSynced(temporary, target)) return true;
    ::unlink(temporary.c_str());
    return false;
}

bool DiskFiles::setAside(std::string_view name) {
    // A file that already has the set-aside name is replaced.
    return renameSynced(pathOf(Directory::documents, name),
                        pathOf(Directory::documents, asideName(name)));
}

}  // namespace pookle
