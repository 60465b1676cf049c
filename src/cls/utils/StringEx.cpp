/*
 * Works on text byte by byte, without regard to locale. escape and unescape convert form values in
 * a single pass each, and utf8_encode and utf8_decode translate between single bytes and UTF-8
 * sequences, with toUTF8Char building each encoded sequence. Input that can't be converted is
 * copied or dropped rather than reported.
 */
#include "cls/utils/StringEx.hpp"

#include <cstdio>

namespace cls::utils::StringEx {

namespace {

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// Bytes a sequence takes after its lead byte, or -1 for a byte that stands for itself.
int continuationCount(unsigned char lead) {
    if (lead < 0x80) return 0;
    // 0x80 to 0xBF are continuation bytes and can't start a sequence.
    if (lead < 0xC0 || lead >= 0xFE) return -1;
    if (lead < 0xE0) return 1;
    if (lead < 0xF0) return 2;
    if (lead < 0xF8) return 3;
    if (lead < 0xFC) return 4;
    return 5;
}

}  // namespace

std::string escape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        // Where char is signed, bytes from 128 up would be negative and pass the test for control
        // bytes below 32.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '&' || c == '=' || c == '+' || c == '%' || byte < 32 || byte == 127) {
            // Room for the percent sign, two digits and the terminating null.
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", byte);
            out += hex;
        } else {
            out += c == ' ' ? '+' : c;
        }
    }
    return out;
}

std::string unescape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // Decoded bytes are not looked at again, so "%2B" yields a plus sign and not a blank. A
        // "%" without two hex digits after it is copied as it is.
        if (c == '+') {
            out += ' ';
        } else if (c == '%' && i + 2 < text.size() && hexValue(text[i + 1]) >= 0 &&
                   hexValue(text[i + 2]) >= 0) {
            out += static_cast<char>(hexValue(text[i + 1]) * 16 + hexValue(text[i + 2]));
            i += 2;
        } else {
            out += c;
        }
    }
    return out;
}

std::string utf8_encode(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    // The cast keeps bytes from 128 up positive; toUTF8Char returns an empty text for negative
    // codes.
    for (const char c : text) out += toUTF8Char(static_cast<unsigned char>(c));
    return out;
}

std::string toUTF8Char(int64_t code) {
    if (code < 0 || code > 0xFFFF) return "";
    std::string out;
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        // The lead byte takes the bits above the lowest six: 233 gives 0xC0 | 3 and 0x80 | 41, the
        // bytes C3 A9.
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
    return out;
}

std::string utf8_decode(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int more = continuationCount(lead);
        // Covers plain ASCII (0) and bytes that start no sequence (-1).
        if (more <= 0) {
            if (lead < 255) out += static_cast<char>(lead);
            ++i;
            continue;
        }
        if (i + static_cast<std::size_t>(more) >= text.size()) break;  // cut short by the end
        // The mask keeps the payload bits of the lead byte, one fewer for each further byte. C3 A9
        // has one more byte, so the mask is 0x1F: 3, then 3 * 64 + 41 = 233.
        int64_t code = lead & (0x3F >> more);
        for (int k = 1; k <= more; ++k) code = (code << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        if (code < 255) out += static_cast<char>(code);
        i += static_cast<std::size_t>(more) + 1;
    }
    return out;
}

std::string fillZero(std::string_view text, std::size_t width) {
    std::string out(text);
    // Longer text is never cut; the check also keeps the unsigned subtraction from wrapping
    // around.
    if (out.size() < width) out.insert(0, width - out.size(), '0');
    return out;
}

std::string fillZero(int64_t value, std::size_t width) {
    return fillZero(std::to_string(value), width);
}

std::string trim(std::string_view text) {
    // For text made up of white space alone the two ends meet, and the result is empty.
    std::size_t begin = 0, end = text.size();
    while (begin < end && isSpace(text[begin])) ++begin;
    while (end > begin && isSpace(text[end - 1])) --end;
    return std::string(text.substr(begin, end - begin));
}

}  // namespace cls::utils::StringEx
