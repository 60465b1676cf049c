#include "sheets/plan/JsonReader.hpp"

#include <cmath>

namespace sheets::plan {

namespace {

// Static, because object() returns a reference that has to stay valid after the call. An empty
// object lets a caller loop over it or look up further keys without a check of its own.
const Json& emptyObject() {
    static const Json kEmpty = Json::object();
    return kEmpty;
}

const Json& emptyArray() {
    static const Json kEmpty = Json::array();
    return kEmpty;
}

std::string pathOf(const std::string& where, std::string_view key) {
    return where.empty() ? std::string(key) : where + "." + std::string(key);
}

// Sheet pixels stay far below this; it keeps sums of rectangle values inside an int.
constexpr int kLargestPixelValue = 1 << 20;

}  // namespace

void JsonReader::fail(const std::string& where, const std::string& problem) {
    // Later problems are often only a result of the first, such as a missing object whose fields
    // are then missing too, so the first text is never replaced.
    if (error_.empty()) error_ = fileName_ + ": " + where + ": " + problem;
}

// The pointer leads into `record` itself and lasts only as long as that JSON does. Null means the
// error is already recorded, which is why callers add their own error only when the pointer is
// set.
const Json* JsonReader::field(const Json& record, std::string_view key, const std::string& where) {
    if (!record.is_object()) {
        fail(where, "expected an object");
        return nullptr;
    }
    auto it = record.find(key);
    if (it == record.end()) {
        fail(pathOf(where, key), "missing");
        return nullptr;
    }
    return &*it;
}

const Json& JsonReader::value(const Json& record, std::string_view key, const std::string& where) {
    // Stands in for a missing field. Passed on to size(), rect() or point() it fails their form
    // check, but the "missing" error recorded earlier is the one that stays.
    static const Json kNull;
    const Json* value = field(record, key, where);
    return value ? *value : kNull;
}

const Json& JsonReader::object(const Json& record, std::string_view key, const std::string& where) {
    const Json* value = field(record, key, where);
    if (value && value->is_object()) return *value;
    if (value) fail(pathOf(where, key), "expected an object");
    return emptyObject();
}

const Json& JsonReader::array(const Json& record, std::string_view key, const std::string& where) {
    const Json* value = field(record, key, where);
    if (value && value->is_array()) return *value;
    if (value) fail(pathOf(where, key), "expected a list");
    return emptyArray();
}

std::string JsonReader::text(const Json& record, std::string_view key, const std::string& where) {
    const Json* value = field(record, key, where);
    if (value && value->is_string()) return value->get<std::string>();
    if (value) fail(pathOf(where, key), "expected a text");
    return {};
}

std::string JsonReader::fileName(const Json& record, std::string_view key, const std::string& where) {
    std::string name = text(record, key, where);
    // Both kinds of slash are refused, so "a/b.png" and "a\b.png" fail alike. The name is returned
    // even then, and the caller has to test failed() before using it.
    if (!failed() &&
        (name.empty() || name == "." || name == ".." || name.find_first_of("/\\") != std::string::npos))
        fail(pathOf(where, key), "expected a file name without folders");
    return name;
}

int JsonReader::whole(const Json& record, std::string_view key, const std::string& where) {
    const Json* value = field(record, key, where);
    int out = 0;
    if (value && !wholeNumber(*value, out)) fail(pathOf(where, key), "expected a whole number");
    return out;
}

double JsonReader::number(const Json& record, std::string_view key, const std::string& where) {
    const Json* value = field(record, key, where);
    // The pixel limit of 1048576 applies to all numbers read here, rates and reference points
    // included. Whole numbers are accepted as well, and zero or negative values pass, so a caller
    // that needs a positive one must check it.
    if (value && value->is_number() && std::isfinite(value->get<double>()) &&
        std::abs(value->get<double>()) <= kLargestPixelValue)
        return value->get<double>();
    if (value) fail(pathOf(where, key), "expected a number");
    return 0;
}

bool JsonReader::flag(const Json& record, std::string_view key, bool fallback, const std::string& where) {
    // The one read where a missing field is no error. A field that is present but not a boolean is
    // still recorded as one, although the fallback is returned.
    if (!record.is_object() || !record.contains(key)) return fallback;
    const Json& value = record.at(key);
    if (value.is_boolean()) return value.get<bool>();
    fail(pathOf(where, key), "expected true or false");
    return fallback;
}

bool JsonReader::wholeNumber(const Json& value, int& out) {
    // Goes by how the number is written: 3 passes, 3.0 is a floating-point value and does not.
    if (!value.is_number_integer()) return false;
    const int64_t n = value.get<int64_t>();
    // Compared in 64 bits before the narrowing to int: 1048576 passes, 1048577 does not.
    if (n < -kLargestPixelValue || n > kLargestPixelValue) return false;
    out = static_cast<int>(n);
    return true;
}

bool JsonReader::wholeNumbers(const Json& value, std::size_t count, int* out, const std::string& where,
                              const char* form) {
    bool good = value.is_array() && value.size() == count;
    for (std::size_t i = 0; good && i < count; ++i) good = wholeNumber(value[i], out[i]);
    if (!good) {
        fail(where, std::string("expected ") + form);
        // Callers pass arrays they have not initialised, and a list such as [5, "x"] would leave
        // one value read and the other unset. Clearing them all gives a defined result on failure.
        for (std::size_t i = 0; i < count; ++i) out[i] = 0;
    }
    return good;
}

PixelSize JsonReader::size(const Json& value, const std::string& where) {
    int v[2];
    // The sign test runs only on a list of the right form, since a failed read has left zeros and
    // its own error. [0, 10] is refused here, yet still returned as it was read.
    if (wholeNumbers(value, 2, v, where, "[width, height]") && (v[0] <= 0 || v[1] <= 0))
        fail(where, "a size must be positive");
    return {v[0], v[1]};
}

// Checks the rectangle by itself only; whether it fits into a source frame is for the caller to
// test, as planEffectSheet does.
PixelRect JsonReader::rect(const Json& value, const std::string& where) {
    int v[4];
    if (wholeNumbers(value, 4, v, where, "[x, y, width, height]") &&
        (v[0] < 0 || v[1] < 0 || v[2] <= 0 || v[3] <= 0))
        fail(where, "a rectangle needs x, y of at least 0 and a positive size");
    return {v[0], v[1], v[2], v[3]};
}

PixelPoint JsonReader::point(const Json& value, const std::string& where) {
    int v[2];
    if (wholeNumbers(value, 2, v, where, "[x, y]") && (v[0] < 0 || v[1] < 0))
        fail(where, "a position must not be negative");
    return {v[0], v[1]};
}

// Differs from size() in that zero is allowed: [0, 4] is a valid amount but not a valid size.
PixelSize JsonReader::amount(const Json& value, const std::string& where) {
    int v[2];
    if (wholeNumbers(value, 2, v, where, "[width, height]") && (v[0] < 0 || v[1] < 0))
        fail(where, "an amount must not be negative");
    return {v[0], v[1]};
}

}  // namespace sheets::plan
