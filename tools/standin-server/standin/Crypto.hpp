#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace standin {

// HMAC-SHA-256 of the data under the key, as lower-case hex.
std::string hmacSha256Hex(std::string_view key, std::string_view data);

// Lower-case hex of that many bytes from the system's random source.
std::string randomHex(std::size_t bytes);

// Standard Base64 with "=" padding and no line breaks.
std::string base64Encode(std::string_view data);
// Standard Base64 ("=" padding); nothing for text that is not Base64.
std::optional<std::string> base64Decode(std::string_view text);

// Compares two texts in time that does not depend on where they differ.
bool equalConstantTime(std::string_view a, std::string_view b);

}  // namespace standin
