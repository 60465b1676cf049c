/*
 * Reads values and fields out of loosely typed JSON without throwing on a missing field or a wrong
 * type. The field readers look the key up through jsonField and then convert what they find, so an
 * absent field and an unreadable one end in the same fallback. Whole-number reads share one
 * range-checked template, which relies on asNumber for texts, booleans and fractions.
 */
#include "cls/utils/JsonRead.hpp"

#include <cmath>
#include <cstdlib>
#include <limits>

namespace cls::utils {

namespace {

// A static object, so that a reference to it stays valid after the call; all callers share the one
// instance.
const Json& emptyArray() {
    static const Json empty = Json::array();
    return empty;
}

const Json& emptyObject() {
    static const Json empty = Json::object();
    return empty;
}

// A whole number inside Int's range: integers as they came, other numbers and numeric texts through double.
template <typename Int>
std::optional<Int> wholeNumber(const Json& value) {
    using Limits = std::numeric_limits<Int>;
    // Must come before the signed test, because is_number_integer is also true for unsigned
    // values, and one above the int64_t maximum would turn negative there.
    if (value.is_number_unsigned()) {
        const uint64_t n = value.get<uint64_t>();
        if (n > static_cast<uint64_t>(Limits::max())) return std::nullopt;
        return static_cast<Int>(n);
    }
    if (value.is_number_integer()) {
        const int64_t n = value.get<int64_t>();
        if (n < static_cast<int64_t>(Limits::min()) || n > static_cast<int64_t>(Limits::max()))
            return std::nullopt;
        return static_cast<Int>(n);
    }
    if (!value.is_number() && !value.is_string() && !value.is_boolean()) return std::nullopt;
    // NaN as the fallback makes an unreadable text fail the isfinite test below, where a number
    // such as 0 would pass for a real value.
    const double number = asNumber(value, std::numeric_limits<double>::quiet_NaN());
    // -2^(bits-1) is exact in a double, and so is 2^(bits-1), the first value past the top.
    const double low = static_cast<double>(Limits::min());
    // For int the bounds are -2147483648 and 2147483648, the upper one excluded. The 64-bit
    // maximum itself has no exact double and would round up to 2^63, which must not be cast.
    const double pastHigh = -low;
    if (!std::isfinite(number) || number != std::trunc(number) || number < low || number >= pastHigh)
        return std::nullopt;
    return static_cast<Int>(number);
}

}  // namespace

std::optional<int> toInt(const Json& value) {
    return wholeNumber<int>(value);
}

int asInt(const Json& value, int fallback) {
    return toInt(value).value_or(fallback);
}

std::optional<int64_t> toInt64(const Json& value) {
    return wholeNumber<int64_t>(value);
}

// The pointer leads into the record, so it is valid only while the record lives and the field
// stays in place.
const Json* jsonField(const Json& record, std::string_view key) {
    if (!record.is_object()) return nullptr;
    const auto it = record.find(key);
    return it == record.end() ? nullptr : &*it;
}

double asNumber(const Json& value, double fallback) {
    if (value.is_number()) return value.get<double>();
    if (value.is_boolean()) return value.get<bool>() ? 1 : 0;
    if (value.is_string()) {
        const std::string& text = value.get_ref<const std::string&>();
        // strtod would leave the end pointer on the terminator of an empty text and so yield 0
        // instead of the fallback.
        if (text.empty()) return fallback;
        char* end = nullptr;
        const double parsed = std::strtod(text.c_str(), &end);
        // The whole text must be consumed: "12" gives 12, while "12px" stops at "p" and gives the
        // fallback.
        return end && *end == '\0' ? parsed : fallback;
    }
    return fallback;
}

double jsonNumber(const Json& record, std::string_view key, double fallback) {
    const Json* field = jsonField(record, key);
    return field ? asNumber(*field, fallback) : fallback;
}

int64_t jsonInt(const Json& record, std::string_view key, int64_t fallback) {
    const Json* field = jsonField(record, key);
    return field ? toInt64(*field).value_or(fallback) : fallback;
}

int jsonInt32(const Json& record, std::string_view key, int fallback) {
    const Json* field = jsonField(record, key);
    return field ? asInt(*field, fallback) : fallback;
}

std::string jsonText(const Json& record, std::string_view key, const std::string& fallback) {
    const Json* field = jsonField(record, key);
    if (!field) return fallback;
    if (field->is_string()) return field->get<std::string>();
    // Only whole numbers are turned into text; fractions, booleans and null give the fallback.
    if (field->is_number_integer()) return std::to_string(field->get<int64_t>());
    return fallback;
}

bool jsonBool(const Json& record, std::string_view key, bool fallback) {
    const Json* field = jsonField(record, key);
    if (!field) return fallback;
    if (field->is_boolean()) return field->get<bool>();
    if (field->is_number()) return field->get<double>() != 0;
    // Texts are not interpreted, so even "true" gives the fallback.
    return fallback;
}

const Json& jsonArray(const Json& record, std::string_view key) {
    const Json* field = jsonField(record, key);
    // Returns a reference into the record or to the shared empty array; nothing is copied, so the
    // record must outlive its use.
    return field && field->is_array() ? *field : emptyArray();
}

const Json& jsonObject(const Json& record, std::string_view key) {
    const Json* field = jsonField(record, key);
    return field && field->is_object() ? *field : emptyObject();
}

}  // namespace cls::utils
