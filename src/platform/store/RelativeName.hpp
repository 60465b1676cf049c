#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace platform {

/// `name` as a path that stays inside whatever directory it is joined to: a relative path with no ".."
/// component. Nothing for an empty name, an absolute path, a ".." component, a NUL byte or a name that names
/// the directory itself (".").
std::optional<std::filesystem::path> relativeName(std::string_view name);

}  // namespace platform
