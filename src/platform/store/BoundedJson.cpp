/*
 * Parses JSON text from outside only after a linear scan has shown that its nesting stays within
 * kMaxJsonDepth. Both refusals, too deep and malformed, come back as a discarded value and not as
 * an exception.
 */
#include "platform/store/BoundedJson.hpp"

namespace platform {

bool nestsDeeperThan(std::string_view text, std::size_t limit) {
    std::size_t depth = 0;
    bool inString = false, escaped = false;
    for (const char c : text) {
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > limit) return true;
        } else if ((c == ']' || c == '}') && depth > 0) {
            // A stray closer at depth 0 is skipped, so the unsigned depth cannot wrap.
            --depth;
        }
    }
    return false;
}

nlohmann::json parseBoundedJson(std::string_view text) {
    if (nestsDeeperThan(text, kMaxJsonDepth)) return nlohmann::json(nlohmann::json::value_t::discarded);
    return nlohmann::json::parse(text, nullptr, false);
}

}  // namespace platform
