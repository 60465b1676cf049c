#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform::crypto {

/// Standard Base64 (RFC 4648 alphabet, "=" padding, no line breaks).
std::string base64Encode(std::string_view bytes);

/// The bytes of a standard Base64 text; nothing when the text is not exactly that form (wrong length, a
/// character outside the alphabet, white space, misplaced padding).
std::optional<std::string> base64Decode(std::string_view text);

}  // namespace platform::crypto
