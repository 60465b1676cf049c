#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace platform {

/// A file being downloaded: the bytes go to a temporary file (owner-only) beside the target, which replaces
/// the target only on `commit`. Destroyed without a commit, it removes the temporary file and leaves the
/// target untouched.
class DownloadFile {
  public:
    /// Makes the target's folder when missing and opens the temporary file; nothing, with `error` set, when
    /// either fails.
    static std::unique_ptr<DownloadFile> open(const std::filesystem::path& target, std::string& error);

    ~DownloadFile();
    DownloadFile(const DownloadFile&) = delete;
    DownloadFile& operator=(const DownloadFile&) = delete;

    const std::filesystem::path& target() const { return target_; }

    bool write(std::string_view bytes);
    /// Syncs the bytes and renames the temporary file over the target.
    bool commit(std::string& error);

  private:
    DownloadFile(std::filesystem::path target, std::string temporary, int fd)
        : target_(std::move(target)), temporary_(std::move(temporary)), fd_(fd) {}

    std::filesystem::path target_;
    std::string temporary_;
    int fd_;
    bool committed_ = false;
};

}  // namespace platform
