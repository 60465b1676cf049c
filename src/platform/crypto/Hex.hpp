#pragma once

#include <string>
#include <string_view>

namespace platform::crypto {

/// Lower-case hexadecimal form of raw bytes, two digits per byte.
std::string toHex(std::string_view bytes);

}  // namespace platform::crypto
