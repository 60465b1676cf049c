#pragma once

#include <string>
#include <string_view>

namespace platform::crypto {

/// SHA-1 digest of `data` as 40 lower-case hexadecimal digits.
std::string sha1Hex(std::string_view data);

}  // namespace platform::crypto
