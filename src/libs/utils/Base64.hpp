#pragma once

#include <string>
#include <string_view>

// Standard Base64 (RFC 4648 alphabet, "=" padding, no line breaks) of texts.
namespace libs::utils::Base64 {

std::string encode(std::string_view text);
// "" for a text that is not standard Base64 (with a log line).
std::string decode(std::string_view text);

}  // namespace libs::utils::Base64
