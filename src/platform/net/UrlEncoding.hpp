#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

/// Escapes a request value for the game protocol: every byte other than A-Z, a-z, 0-9 and "_" becomes "%"
/// and two lower-case hex digits ("-1" becomes "%2d1"; each byte of a multi-byte character on its own).
std::string escapeValue(std::string_view value);

/// Encodes one name or value of an HTML form (application/x-www-form-urlencoded): A-Z, a-z, 0-9 and "*-._"
/// stay, a blank becomes "+", every other byte "%" and two upper-case hex digits.
std::string formEncodeComponent(std::string_view text);

using FormFields = std::vector<std::pair<std::string, std::string>>;

/// "name=value&name=value", each part form-encoded, in the given order.
std::string formEncode(const FormFields& fields);

/// The address as it may be logged: without user information, query or fragment, which can hold tokens, and
/// with control bytes percent-encoded so that it stays on one line.
std::string urlForLog(std::string_view url);

}  // namespace platform
