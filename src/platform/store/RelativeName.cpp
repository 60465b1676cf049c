/*
 * Checks a name component by component and returns it normalised, so "a/./b" becomes "a/b".
 */
#include "platform/store/RelativeName.hpp"

namespace platform {

std::optional<std::filesystem::path> relativeName(std::string_view name) {
    if (name.empty() || name.find('\0') != std::string_view::npos) return std::nullopt;
    std::filesystem::path path(name);
    if (path.is_absolute() || path.has_root_path()) return std::nullopt;
    bool namesFile = false;
    for (const auto& part : path) {
        // Refused even where it would cancel out, as in "a/../b".
        if (part == "..") return std::nullopt;
        if (!part.empty() && part != ".") namesFile = true;
    }
    if (!namesFile) return std::nullopt;
    return path.lexically_normal();
}

}  // namespace platform
