/*
 * Reads, writes, tests and removes whole files, each time turning a directory kind and a relative
 * name into a path first. The lookups go through pathOf(), where relativeName() can refuse the
 * name; the changes go through writablePathOf(), which refuses the resource directory before that.
 * Failures show in the return value, and refusals and I/O errors are also logged.
 */
#include "platform/store/Files.hpp"

#include <fstream>
#include <iterator>
#include <system_error>

#include "platform/log/Logger.hpp"
#include "platform/store/AtomicFile.hpp"
#include "platform/store/RelativeName.hpp"

namespace platform {

namespace {

namespace fs = std::filesystem;

const Logger& log() {
    static const Logger logger("Files");
    return logger;
}

}  // namespace

std::optional<fs::path> Files::pathOf(DirectoryKind kind, std::string_view name) const {
    const auto relative = relativeName(name);
    if (!relative) {
        log().error("refused file name outside its directory: \"" + std::string(name) + "\"");
        return std::nullopt;
    }
    return directories_.of(kind) / *relative;
}

std::optional<fs::path> Files::writablePathOf(DirectoryKind kind, std::string_view name) const {
    if (kind == DirectoryKind::Resource) {
        log().error("refused change in the read-only resource directory: " + std::string(name));
        return std::nullopt;
    }
    return pathOf(kind, name);
}

std::optional<std::string> Files::read(DirectoryKind kind, std::string_view name) const {
    const auto path = pathOf(kind, name);
    if (!path) return std::nullopt;
    std::error_code error;
    // A missing file, a directory or a failed status query ends here without a log line.
    if (!fs::is_regular_file(*path, error)) return std::nullopt;
    std::ifstream in(*path, std::ios::binary);
    std::string content;
    if (in) content.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    // An empty file passes this check and returns an empty string, which callers can tell from the
    // empty optional of a failure.
    if (!in.is_open() || in.bad()) {
        log().error("cannot read " + path->string());
        return std::nullopt;
    }
    return content;
}

bool Files::write(DirectoryKind kind, std::string_view name, std::string_view bytes) const {
    const auto path = writablePathOf(kind, name);
    if (!path) return false;
    std::error_code dirError;
    fs::create_directories(path->parent_path(), dirError);
    std::string error;
    if (!writeFileAtomically(*path, bytes, error)) {
        log().error("cannot write " + path->string() + ": " + error);
        return false;
    }
    return true;
}

bool Files::exists(DirectoryKind kind, std::string_view name) const {
    const auto path = pathOf(kind, name);
    std::error_code error;
    // The error_code overload does not throw on a failed status query; the file then counts as
    // absent.
    return path && fs::exists(*path, error);
}

bool Files::remove(DirectoryKind kind, std::string_view name) const {
    const auto path = writablePathOf(kind, name);
    if (!path) return false;
    std::error_code error;
    // A file that was already missing sets no error, so only the error code tells a failure.
    fs::remove(*path, error);
    if (error) {
        log().error("cannot remove " + path->string() + ": " + error.message());
        return false;
    }
    return true;
}

}  // namespace platform
