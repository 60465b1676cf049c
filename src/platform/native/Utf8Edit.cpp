/*
 * Edits UTF-8 text by code point rather than by byte. sanitize() is the gate: it drops malformed
 * bytes, and the other functions then find character borders just by telling continuation bytes
 * (10xxxxxx) from the rest. A character here is one code point, so a letter with a separate
 * combining mark counts as two.
 */
#include "platform/native/Utf8Edit.hpp"

#include <cstdint>

namespace platform::utf8edit {

namespace {

// Length of the valid UTF-8 sequence at `at`, or 0 when the bytes there are not one.
std::size_t sequenceLength(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<uint8_t>(text[i]); };
    const uint8_t lead = byte(at);
    std::size_t length = 0;
    uint32_t codePoint = 0;
    if (lead < 0x80) return 1;
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        codePoint = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        codePoint = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        codePoint = lead & 0x07;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the text is refused before its missing bytes are read.
    if (at + length > text.size()) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) return 0;
        // Each continuation byte adds six bits: C3 A9 gives (0x03 << 6) | 0x29 = 0xE9, "é".
        codePoint = (codePoint << 6) | (byte(at + i) & 0x3F);
    }
    // Smallest code point for each length, which refuses overlong forms: C0 80 decodes to 0, below
    // 0x80. Surrogates and values past 0x10FFFF are refused too.
    static constexpr uint32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (codePoint < kSmallest[length] || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
        return 0;
    return length;
}

bool allowedIn(InputType type, char c) {
    const bool digit = c >= '0' && c <= '9';
    switch (type) {
        case InputType::Number:
            return digit;
        case InputType::Decimal:
            return digit || c == '.';
        case InputType::Phone:
            return digit || c == '+' || c == '*' || c == '#' || c == '-' || c == ' ' || c == '(' || c == ')';
        default:
            return true;
    }
}

}  // namespace

std::string sanitize(std::string_view text, bool keepLineBreaks) {
    std::string out;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = sequenceLength(text, at);
        if (length == 0) {
            // Skips a single byte, so a valid character right after a broken one is kept.
            ++at;
            continue;
        }
        const auto c = static_cast<uint8_t>(text[at]);
        const bool control = length == 1 && (c < 0x20 || c == 0x7F);
        if (!control || (keepLineBreaks && c == '\n')) out.append(text.substr(at, length));
        at += length;
    }
    return out;
}

std::string filterFor(InputType type, std::string_view text) {
    if (type == InputType::Default || type == InputType::Url || type == InputType::Email)
        return std::string(text);
    std::string out;
    // Working by byte is enough: the bytes of a multi-byte character are all 0x80 or above and
    // match none of the allowed ASCII characters, so it is dropped whole.
    for (char c : text)
        if (allowedIn(type, c)) out.push_back(c);
    return out;
}

std::size_t countCharacters(std::string_view text) {
    std::size_t count = 0;
    for (char c : text) count += (static_cast<uint8_t>(c) & 0xC0) != 0x80;
    return count;
}

std::string dropLastCharacter(std::string_view text) {
    std::size_t end = text.size();
    while (end > 0 && (static_cast<uint8_t>(text[end - 1]) & 0xC0) == 0x80) --end;
    // The loop stops just after the lead byte, and one more step removes it: "aé" is 61 C3 A9, end
    // goes from 3 to 2, and one byte, "a", remains. Empty text stays empty.
    return std::string(text.substr(0, end > 0 ? end - 1 : 0));
}

std::string bullets(std::string_view text) {
    std::string out;
    for (std::size_t i = 0, n = countCharacters(text); i < n; ++i) out += "\u2022";
    return out;
}

}  // namespace platform::utf8edit
