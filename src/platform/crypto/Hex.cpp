/*
 * Turns a byte string into hexadecimal text.
 */
#include "platform/crypto/Hex.hpp"

namespace platform::crypto {

std::string toHex(std::string_view bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(bytes.size() * 2);
    for (const char c : bytes) {
        // Unsigned first, or a negative char would shift to a negative index; 0xa7 gives 'a', then
        // '7'.
        const auto byte = static_cast<unsigned char>(c);
        hex += kDigits[byte >> 4];
        hex += kDigits[byte & 0x0f];
    }
    return hex;
}

}  // namespace platform::crypto
