#pragma once

#include <string>
#include <string_view>

#include "platform/store/Files.hpp"

namespace libs::utils {

// Whole files by name in one of the client's directories.
class File {
  public:
    explicit File(platform::Files files) : files_(std::move(files)) {}

    // The whole content; "" when the file cannot be read.
    std::string read(platform::DirectoryKind kind, std::string_view name) const;
    // Replaces the whole file at once (owner-only); a file that cannot be written is left alone.
    void write(platform::DirectoryKind kind, std::string_view name, std::string_view content) const;

  private:
    platform::Files files_;
};

}  // namespace libs::utils
