#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

// Reading fields of server records that may be missing or of the wrong type: each gives the default instead
// of throwing. Numbers sent as texts ("12") are read as numbers, as the server sometimes does. A whole-number
// read takes only whole numbers inside its type's range: anything else counts as missing.
namespace cls::utils {

using Json = nlohmann::json;

const Json* jsonField(const Json& record, std::string_view key);
double jsonNumber(const Json& record, std::string_view key, double fallback = 0);
int64_t jsonInt(const Json& record, std::string_view key, int64_t fallback = 0);
int jsonInt32(const Json& record, std::string_view key, int fallback = 0);
std::string jsonText(const Json& record, std::string_view key, const std::string& fallback = "");
bool jsonBool(const Json& record, std::string_view key, bool fallback = false);
// The field if it is an array, else an empty array.
const Json& jsonArray(const Json& record, std::string_view key);
// The field if it is an object, else an empty object.
const Json& jsonObject(const Json& record, std::string_view key);

// A value itself as a number: numbers, numeric texts and booleans; the fallback otherwise.
double asNumber(const Json& value, double fallback = 0);
// The one checked conversion of an outside number to an int: a whole number (or numeric text) inside the int
// range; nothing for a fraction, an out-of-range number or a value that is not a number.
std::optional<int> toInt(const Json& value);
int asInt(const Json& value, int fallback = 0);
// The same for 64-bit wholes (amounts, times).
std::optional<int64_t> toInt64(const Json& value);

}  // namespace cls::utils
