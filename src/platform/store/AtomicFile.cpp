/*
 * Writes files by way of a temporary file and a rename, and clears away temporary files that
 * interrupted writes left behind. The write goes in a fixed order: fill, sync, close, rename, then
 * sync the directory. The sweep recognises leftovers by name alone, so the name pattern built by
 * the writer and the one tested by the sweep must change together.
 */
#include "platform/store/AtomicFile.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstring>

namespace platform {

namespace {

// The temporary file of a write is ".<name>.writing-XXXXXX", XXXXXX made unique by mkostemp.
constexpr std::string_view kWritingMark = ".writing-";
constexpr std::size_t kUniqueLength = 6;

// Reads `errno`, so it must run before another system call can overwrite it.
std::string lastError(const char* what) {
    return std::string(what) + ": " + std::strerror(errno);
}

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        // `write` may take fewer bytes than asked; the loop goes on with the rest.
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Makes the rename itself durable.
void syncDirectory(const std::filesystem::path& dir) {
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Failure is not reported, since the rename has already taken effect by then.
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

bool writeFileAtomically(const std::filesystem::path& target, std::string_view bytes, std::string& error) {
    // A bare file name has an empty parent path. The temporary file shares the target's directory
    // because a rename cannot cross file systems.
    const std::filesystem::path dir = target.parent_path().empty() ? "." : target.parent_path();
    std::string temporary =
        (dir / ("." + target.filename().string() + std::string(kWritingMark) + "XXXXXX")).string();
    // mkstemp creates the file with mode 0600.
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) {
        error = lastError("cannot create temporary file");
        return false;
    }
    // The content must reach the disk before the rename; otherwise a power loss could leave the
    // target's name on an incomplete file.
    bool ok = ::fchmod(fd, S_IRUSR | S_IWUSR) == 0 && writeAll(fd, bytes) && ::fsync(fd) == 0;
    if (!ok) error = lastError("cannot write temporary file");
    // The descriptor is closed even after a failed write, but the first error is the one kept.
    if (::close(fd) != 0 && ok) {
        error = lastError("cannot close temporary file");
        ok = false;
    }
    if (ok && ::rename(temporary.c_str(), target.c_str()) != 0) {
        error = lastError("cannot rename over target");
        ok = false;
    }
    if (!ok) {
        ::unlink(temporary.c_str());
        return false;
    }
    syncDirectory(dir);
    return true;
}

namespace {

bool endsInUniqueSuffix(std::string_view name) {
    if (name.size() < kUniqueLength) return false;
    for (const char c : name.substr(name.size() - kUniqueLength))
        if (!std::isalnum(static_cast<unsigned char>(c))) return false;
    return true;
}

// ".<name>.writing-XXXXXX", and ".<name>.XXXXXX" of earlier builds beside the file <name> it was to replace.
bool isTemporaryOfAWrite(const std::filesystem::path& path) {
    const std::string name = path.filename().string();
    // The shortest match has nine characters: a dot, a one-letter name, a dot and the six unique
    // ones.
    if (name.size() < kUniqueLength + 3 || name.front() != '.' || !endsInUniqueSuffix(name)) return false;
    const std::string_view stem = std::string_view(name).substr(0, name.size() - kUniqueLength);
    if (stem.ends_with(kWritingMark)) return true;
    if (!stem.ends_with('.')) return false;
    std::error_code error;
    // For ".save.json.Ab12Cd" this looks for "save.json" beside it. The older pattern is loose
    // enough to fit unrelated hidden files, hence the extra condition.
    return std::filesystem::exists(path.parent_path() / std::string(stem.substr(1, stem.size() - 2)), error);
}

}  // namespace

int sweepInterruptedWrites(const std::filesystem::path& dir) {
    int removed = 0;
    std::error_code error;
    // The error code replaces exceptions: a missing directory gives 0, and a failure during the
    // walk ends it with the count so far.
    for (auto it = std::filesystem::recursive_directory_iterator(dir, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        // Separate error codes keep a problem with one entry from ending the whole walk.
        std::error_code kind;
        if (!it->is_regular_file(kind) || !isTemporaryOfAWrite(it->path())) continue;
        std::error_code gone;
        if (std::filesystem::remove(it->path(), gone)) ++removed;
    }
    return removed;
}

}  // namespace platform
