/*
 * Passes texts to the platform's Base64 codec and turns a failed decode into an empty string with
 * a warning, so callers handle no optional.
 */
#include "libs/utils/Base64.hpp"

#include "platform/crypto/Base64.hpp"
#include "platform/log/Logger.hpp"

namespace libs::utils::Base64 {

std::string encode(std::string_view text) {
    return platform::crypto::base64Encode(text);
}

std::string decode(std::string_view text) {
    if (auto bytes = platform::crypto::base64Decode(text)) return std::move(*bytes);
    platform::Logger("Base64").warn("not a Base64 text");
    return "";
}

}  // namespace libs::utils::Base64
