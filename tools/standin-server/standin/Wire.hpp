#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace standin {

// One command as the client posts it: "c=" + name + "," + the escaped values joined with ",".
struct WireCommand {
    std::string name;
    std::vector<std::string> values;
};

// Reads a request body. Nothing for a body that is not of that form (no "c=", no command name, a broken
// "%" escape). "c=Name," and "c=Name" both give no values: on the wire one empty value looks the same, so
// handlers read a missing trailing text value as "".
std::optional<WireCommand> parseBody(std::string_view body);

// True when `text` is well-formed UTF-8 (no stray, overlong or surrogate sequences): the only texts the
// server stores and writes back in its JSON replies.
bool isValidUtf8(std::string_view text);

// The client's escaping: every byte but A-Z, a-z, 0-9 and "_" becomes "%" and two lower-case hex digits.
std::string escapeValue(std::string_view value);

// The body the client sends for a command and its values (each value already a text; lists joined with "|").
std::string makeBody(std::string_view command, const std::vector<std::string>& values);

}  // namespace standin
