#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

/// Replaces `target` with `bytes` all at once: a reader sees the old content or the new, never a part.
/// The bytes go to a temporary file in the same directory (".<name>.writing-XXXXXX"), which is synced and
/// renamed over the target; the new file is readable and writable by its owner only. On failure the target is
/// untouched and `error` says why.
bool writeFileAtomically(const std::filesystem::path& target, std::string_view bytes, std::string& error);

/// Removes what interrupted writes left in `dir` and its folders: the temporary files of writeFileAtomically
/// that a process ended before renaming, and those of earlier builds (".<name>.XXXXXX") beside their file.
/// Called at a start, before anything is written.
/// Returns how many it removed.
int sweepInterruptedWrites(const std::filesystem::path& dir);

}  // namespace platform
