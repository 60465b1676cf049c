/*
 * Turns arbitrary bytes into text that can stand in a request value, a form body or a log line.
 * The two encoders share one loop and differ in the bytes they let through, the blank and the case
 * of the hex digits, so neither can replace the other.
 */
#include "platform/net/UrlEncoding.hpp"

namespace platform {

namespace {

// Fixed ranges, unlike the locale-dependent std::isalnum: a byte from 0x80 up never passes.
bool isAlphanumeric(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

// `c` must be unsigned, since its high half indexes `digits`: '-' is 0x2d, giving digits[2] and
// digits[13].
void appendPercent(std::string& out, unsigned char c, const char* digits) {
    out += '%';
    out += digits[c >> 4];
    out += digits[c & 0x0f];
}

}  // namespace

std::string escapeValue(std::string_view value) {
    std::string out;
    out.reserve(value.size() * 3);
    for (const unsigned char c : value) {
        if (isAlphanumeric(c) || c == '_')
            out += static_cast<char>(c);
        else
            appendPercent(out, c, "0123456789abcdef");
    }
    return out;
}

std::string formEncodeComponent(std::string_view text) {
    std::string out;
    out.reserve(text.size() * 3);
    for (const unsigned char c : text) {
        if (isAlphanumeric(c) || c == '*' || c == '-' || c == '.' || c == '_')
            out += static_cast<char>(c);
        else if (c == ' ')
            out += '+';
        else
            appendPercent(out, c, "0123456789ABCDEF");
    }
    return out;
}

std::string formEncode(const FormFields& fields) {
    std::string out;
    for (const auto& [name, value] : fields) {
        if (!out.empty()) out += '&';
        out += formEncodeComponent(name);
        out += '=';
        out += formEncodeComponent(value);
    }
    return out;
}

std::string urlForLog(std::string_view url) {
    // Cut first, so that an '@' or "://" inside a query is not taken for part of the authority.
    url = url.substr(0, url.find_first_of("?#"));
    const auto schemeEnd = url.find("://");
    const auto authorityStart = schemeEnd == std::string_view::npos ? 0 : schemeEnd + 3;
    const auto at = url.substr(0, url.find('/', authorityStart)).rfind('@');
    std::string kept(url);
    if (at != std::string_view::npos && at >= authorityStart)
        kept.erase(authorityStart, at + 1 - authorityStart);
    // A line break in a logged address would start a forged log line.
    std::string out;
    for (const unsigned char c : kept) {
        if (c < 0x20 || c == 0x7f)
            appendPercent(out, c, "0123456789ABCDEF");
        else
            out += static_cast<char>(c);
    }
    return out;
}

}  // namespace platform
