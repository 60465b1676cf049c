#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

enum class InputType { Default, Number, Decimal, Phone, Url, Email };

namespace utf8edit {

// The text's valid UTF-8 characters without control characters (a line break stays when `keepLineBreaks`).
std::string sanitize(std::string_view text, bool keepLineBreaks);
// Of sanitized text, the characters a keyboard of the input type can type.
std::string filterFor(InputType type, std::string_view text);
std::size_t countCharacters(std::string_view text);
// The text without its last character.
std::string dropLastCharacter(std::string_view text);
// One bullet for each character, as a password field shows its text.
std::string bullets(std::string_view text);

}  // namespace utf8edit
}  // namespace platform
