#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/store/Directories.hpp"

namespace platform {

/// Whole-file access by name inside one of the client's directories. Names are relative paths
/// ("data/ver.txt"); a name that would leave its directory (absolute, or with a ".." component) is refused
/// with a log line. The resource directory is read-only: writing or removing there is refused.
class Files {
  public:
    explicit Files(Directories directories) : directories_(std::move(directories)) {}

    const Directories& directories() const { return directories_; }

    /// The full path of `name` in `kind`; nothing when the name is refused.
    std::optional<std::filesystem::path> pathOf(DirectoryKind kind, std::string_view name) const;

    /// The whole content; nothing when the name is refused or the file cannot be read.
    std::optional<std::string> read(DirectoryKind kind, std::string_view name) const;

    /// Replaces the file atomically with `bytes` (owner-only permissions), making missing parent folders.
    bool write(DirectoryKind kind, std::string_view name, std::string_view bytes) const;

    bool exists(DirectoryKind kind, std::string_view name) const;

    /// Removes the file; true when it is gone afterwards (also when it never existed).
    bool remove(DirectoryKind kind, std::string_view name) const;

  private:
    std::optional<std::filesystem::path> writablePathOf(DirectoryKind kind, std::string_view name) const;

    Directories directories_;
};

}  // namespace platform
