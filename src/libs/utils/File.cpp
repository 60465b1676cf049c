/*
 * Passes whole-file reads and writes to the platform's file store.
 */
#include "libs/utils/File.hpp"

namespace libs::utils {

std::string File::read(platform::DirectoryKind kind, std::string_view name) const {
    // A missing file and an empty one look the same to the caller.
    return files_.read(kind, name).value_or("");
}

void File::write(platform::DirectoryKind kind, std::string_view name, std::string_view content) const {
    files_.write(kind, name, content);
}

}  // namespace libs::utils
