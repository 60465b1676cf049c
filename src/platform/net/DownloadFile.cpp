/*
 * Writes a download to a temporary file and moves it over the target in one step. Opening creates
 * the file, writes append to it, and a commit syncs, closes and renames; the destructor cleans up
 * whatever was not committed.
 */
#include "platform/net/DownloadFile.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace platform {

namespace {

// Reads errno, so it must directly follow the failed call.
std::string lastError(const std::string& what) {
    return std::string(what) + ": " + std::strerror(errno);
}

}  // namespace

std::unique_ptr<DownloadFile> DownloadFile::open(const std::filesystem::path& target, std::string& error) {
    const std::filesystem::path dir = target.parent_path();
    std::error_code dirError;
    std::filesystem::create_directories(dir, dirError);
    if (dirError) {
        error = "cannot make " + dir.string() + ": " + dirError.message();
        return nullptr;
    }
    // Staying in the target's folder keeps the rename within one file system; "a.zip" becomes
    // ".a.zip." plus six random characters.
    std::string temporary = (dir / ("." + target.filename().string() + ".XXXXXX")).string();
    // mkostemp creates the file with mode 0600.
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) {
        error = lastError("cannot create temporary file");
        return nullptr;
    }
    return std::unique_ptr<DownloadFile>(new DownloadFile(target, std::move(temporary), fd));
}

DownloadFile::~DownloadFile() {
    if (fd_ >= 0) ::close(fd_);
    if (!committed_) ::unlink(temporary_.c_str());
}

bool DownloadFile::write(std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd_, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        // A write may take only part: after 4 of 10 bytes, the loop goes on with the other 6.
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

bool DownloadFile::commit(std::string& error) {
    if (::fsync(fd_) != 0) {
        error = lastError("cannot write temporary file");
        return false;
    }
    const int closed = ::close(fd_);
    // Cleared even when close failed, so the destructor does not close a descriptor number that
    // may be in use again.
    fd_ = -1;
    if (closed != 0) {
        error = lastError("cannot close temporary file");
        return false;
    }
    if (::rename(temporary_.c_str(), target_.c_str()) != 0) {
        error = lastError("cannot rename over " + target_.string());
        return false;
    }
    committed_ = true;
    return true;
}

}  // namespace platform
