/*
 * Works out the per-user directories from the environment and the user id, and creates them closed
 * to other users. Directories::desktop() only composes paths; createWritableDirectories() is the
 * step that makes the documents and temporary directories on disk. The resource directory is not
 * created here.
 */
#include "platform/store/Directories.hpp"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <system_error>

#include "platform/log/Logger.hpp"

namespace platform {

namespace {

namespace fs = std::filesystem;

constexpr const char* kAppDirName = "vkt";

// An environment value only when it is set to an absolute path.
std::optional<fs::path> absoluteFromEnv(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') return std::nullopt;
    fs::path path(value);
    if (!path.is_absolute()) return std::nullopt;
    return path;
}

fs::path temporaryRoot() {
    return absoluteFromEnv("TMPDIR").value_or("/tmp");
}

fs::path documentsRoot() {
    if (auto dataHome = absoluteFromEnv("XDG_DATA_HOME")) return *dataHome;
    if (auto home = absoluteFromEnv("HOME")) return *home / ".local" / "share";
    // Without a usable variable the documents go to the temporary root, where the user id in the
    // name keeps users apart.
    return temporaryRoot() / ("vkt-documents-" + std::to_string(getuid()));
}

// Makes `dir` (its parents as usual) and checks that it is a real directory of ours, closed to other users.
// A directory in a shared /tmp made by someone else is refused.
bool createOwnerOnly(const fs::path& dir, const Logger& log) {
    std::error_code error;
    // The error is dropped because a missing parent makes the mkdir below fail, and that is
    // logged.
    fs::create_directories(dir.parent_path(), error);
    // EEXIST is no failure yet: the checks below decide whether the entry found is acceptable.
    if (mkdir(dir.c_str(), 0700) != 0 && errno != EEXIST) {
        log.error("cannot create directory " + dir.string() + ": " + std::strerror(errno));
        return false;
    }
    struct stat status {};
    // lstat does not follow symbolic links, so a link under this name fails S_ISDIR instead of
    // passing for its target.
    if (lstat(dir.c_str(), &status) != 0 || !S_ISDIR(status.st_mode) || status.st_uid != geteuid()) {
        log.error("not a directory of this user: " + dir.string());
        return false;
    }
    // 077 covers the group and other bits: 0755 gives 055 and is tightened, 0700 gives 0 and is
    // left alone.
    if ((status.st_mode & 077) != 0 && chmod(dir.c_str(), 0700) != 0) {
        log.error("cannot make directory owner-only: " + dir.string());
        return false;
    }
    return true;
}

}  // namespace

const fs::path& Directories::of(DirectoryKind kind) const {
    switch (kind) {
        case DirectoryKind::Resource:
            return resourceDir;
        case DirectoryKind::Documents:
            return documentsDir;
        case DirectoryKind::Temporary:
            break;
    }
    return temporaryDir;
}

fs::path Directories::sourceTree() { return CLIENT_SOURCE_DIR; }

Directories Directories::desktop(fs::path resourceDir) {
    return {std::move(resourceDir), documentsRoot() / kAppDirName,
            temporaryRoot() / (std::string(kAppDirName) + "-" + std::to_string(getuid()))};
}

bool createWritableDirectories(const Directories& directories) {
    const Logger log("Directories");
    return createOwnerOnly(directories.documentsDir, log) && createOwnerOnly(directories.temporaryDir, log);
}

}  // namespace platform
