#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

// The game protocol's request form: "c=" + command + "," + the escaped values joined with ",".
namespace libs::model {

// Values of one command, in order. A text or a number is one field, a list is one field of its elements
// joined with "|", and a null takes no field at all.
using CommandValues = std::vector<nlohmann::json>;

// Every byte other than A-Z, a-z, 0-9 and "_" becomes "%" and two lower-case hexadecimal digits.
std::string escapeValue(std::string_view text);
std::string valueText(const nlohmann::json& value);
std::string buildBody(const std::string& command, const CommandValues& values);
// The six commands that go to the message endpoint instead of the gateway.
bool isMessageCommand(std::string_view command);
// Commands whose values, body or reply carry a password, an account token or guid, a purchase proof or the
// login cookie: the log names them and nothing more, at every level.
bool isSecretCommand(std::string_view command);

}  // namespace libs::model
