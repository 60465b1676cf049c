#pragma once

#include <string>
#include <string_view>

namespace platform::crypto {

/// HMAC-MD5 of `data` keyed with `key`: the 16 raw bytes.
std::string hmacMd5(std::string_view key, std::string_view data);

/// The same as 32 lower-case hexadecimal digits.
std::string hmacMd5Hex(std::string_view key, std::string_view data);

}  // namespace platform::crypto
