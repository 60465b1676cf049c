#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Text functions of the client: form-value escaping, byte/UTF-8 conversions, zero filling and trimming.
namespace cls::utils::StringEx {

// "&", "=", "+", "%" and control bytes (0 to 31, 127) become "%XX" (upper-case hex), then blanks become "+".
std::string escape(std::string_view text);
// "+" becomes a blank, then every "%" with two hex digits becomes that byte.
std::string unescape(std::string_view text);

// Each byte, taken as a code from 0 to 255, as its UTF-8 form of one or two bytes.
std::string utf8_encode(std::string_view text);
inline std::string toUtf8(std::string_view text) {
    return utf8_encode(text);
}
// The UTF-8 form of a code up to 65535; "" for any other code.
std::string toUTF8Char(int64_t code);
// Reads UTF-8 (sequences of 2 to 6 bytes; stray continuation bytes and 254, 255 stand for themselves) and
// keeps each code below 255 as one byte; larger codes and sequences cut short by the end are dropped.
std::string utf8_decode(std::string_view text);

// The text with "0" put in front until it is `width` bytes long.
std::string fillZero(std::string_view text, std::size_t width);
std::string fillZero(int64_t value, std::size_t width);

// The text without leading and trailing white space.
std::string trim(std::string_view text);

}  // namespace cls::utils::StringEx
