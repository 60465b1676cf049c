/*
 * Translates between request bodies and commands with their values, and checks text for
 * well-formed UTF-8. parseBody splits at the raw commas first and unescapes each piece afterwards,
 * so a comma inside a value survives as "%2c"; makeBody builds the same form in reverse.
 * Unescaping can produce any byte, and parseBody does not check the encoding, so that is left to a
 * separate call of isValidUtf8.
 */
#include "standin/Wire.hpp"

namespace standin {
namespace {

std::optional<int> hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return std::nullopt;
}

std::optional<std::string> unescape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '+') {
            out += ' ';
        } else if (c != '%') {
            out += c;
        } else {
            // Both digits must lie inside the text: "%4" is refused, while "%41" gives 4 * 16 + 1
            // = 65, the letter A.
            if (i + 2 >= text.size()) return std::nullopt;
            const auto high = hexDigit(text[i + 1]);
            const auto low = hexDigit(text[i + 2]);
            if (!high || !low) return std::nullopt;
            out += static_cast<char>(*high * 16 + *low);
            i += 2;
        }
    }
    return out;
}

bool isPlain(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

}  // namespace

std::optional<WireCommand> parseBody(std::string_view body) {
    constexpr std::string_view prefix = "c=";
    if (!body.starts_with(prefix)) return std::nullopt;
    body.remove_prefix(prefix.size());

    const std::size_t comma = body.find(',');
    WireCommand command;
    // Without a comma the position is npos, and substr then takes the whole rest as the name. The
    // name is never unescaped, so one holding "%" is refused below.
    command.name = std::string(body.substr(0, comma));
    if (command.name.empty()) return std::nullopt;
    for (const char c : command.name) {
        if (!isPlain(static_cast<unsigned char>(c))) return std::nullopt;
    }
    if (comma == std::string_view::npos) return command;

    std::string_view rest = body.substr(comma + 1);
    if (rest.empty()) return command;
    while (true) {
        const std::size_t next = rest.find(',');
        auto value = unescape(rest.substr(0, next));
        if (!value) return std::nullopt;
        command.values.push_back(std::move(*value));
        // Tested after the push, so the piece behind the last comma counts even when empty: "a,"
        // gives "a" and "".
        if (next == std::string_view::npos) break;
        rest.remove_prefix(next + 1);
    }
    return command;
}

std::string escapeValue(std::string_view value) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(value.size() * 3);
    for (const char c : value) {
        // Unsigned, since a negative char would give a negative index into kHex. Byte 0xE9 becomes
        // "%e9".
        const auto byte = static_cast<unsigned char>(c);
        if (isPlain(byte)) {
            out += c;
        } else {
            out += '%';
            out += kHex[byte >> 4];
            out += kHex[byte & 0x0f];
        }
    }
    return out;
}

std::string makeBody(std::string_view command, const std::vector<std::string>& values) {
    // The name goes in unescaped, so it must consist of plain characters for parseBody to accept
    // it.
    std::string body = "c=" + std::string(command) + ",";
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i > 0) body += ',';
        body += escapeValue(values[i]);
    }
    return body;
}

bool isValidUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = 0;
        unsigned char low = 0x80, high = 0xBF;  // the range of the first continuation byte
        if (lead < 0x80) {
            ++i;
            continue;
        } else if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            if (lead == 0xE0) low = 0xA0;   // no overlong forms
            if (lead == 0xED) high = 0x9F;  // no surrogates
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            if (lead == 0xF0) low = 0x90;
            if (lead == 0xF4) high = 0x8F;  // nothing past U+10FFFF
        } else {
            // Reached by a stray continuation byte (80 to BF), by C0 and C1, which could only
            // start overlong forms, and by F5 and above.
            return false;
        }
        // Checked before the loop reads ahead: E2 82 at the end has 2 bytes left of 3 and is
        // refused.
        if (text.size() - i < length) return false;
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            // Only the first continuation byte has the narrowed range; ED A0 80 fails because A0
            // is above 9F.
            if (next < (k == 1 ? low : 0x80) || next > (k == 1 ? high : 0xBF)) return false;
        }
        i += length;
    }
    return true;
}

}  // namespace standin
