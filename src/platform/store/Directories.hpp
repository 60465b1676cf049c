#pragma once

#include <filesystem>

namespace platform {

/// The three directories the client reads and writes files in.
enum class DirectoryKind {
    Resource,   // the install's read-only root, holding "res/" and "data/"
    Documents,  // per-user data kept between runs (auth file, option boxes, downloads)
    Temporary,  // per-user scratch space
};

struct Directories {
    std::filesystem::path resourceDir;
    std::filesystem::path documentsDir;
    std::filesystem::path temporaryDir;
    // Where the static database is when it is not under the resources' data/ (a development build writes
    // it into its build tree); empty for data/ under the resources.
    std::filesystem::path staticDataDir = {};

    const std::filesystem::path& of(DirectoryKind kind) const;
    // The folder of the static database.
    std::filesystem::path staticData() const {
        return staticDataDir.empty() ? resourceDir / "data" : staticDataDir;
    }

    /// The desktop layout: resources under `resourceDir` (by default the source tree the client was built
    /// from), documents under $XDG_DATA_HOME/vkt (or ~/.local/share/vkt), temporary files under
    /// $TMPDIR/vkt-<uid>.
    static Directories desktop(std::filesystem::path resourceDir = sourceTree());

    /// The source tree the client was built from.
    static std::filesystem::path sourceTree();
};

/// Creates the documents and temporary directories (owner-only) when missing; false when one cannot be made.
bool createWritableDirectories(const Directories& directories);

}  // namespace platform
