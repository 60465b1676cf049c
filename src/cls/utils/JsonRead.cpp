#include "cls/utils/JsonRead.hpp"

#include <cstdlib>

namespace cls::utils {

namespace {

const Json& emptyArray() {
    static const Json empty = Json::array();
    return empty;
}

const Json& emptyObject() {
    static const Json empty = Json::object();
    return empty;
}

}  // namespace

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
        if (text.empty()) return fallback;
        char* end = nullptr;
        const double parsed = std::strtod(text.c_str(), &end);
        return end && *end == '\0' ? parsed : fallback;
    }
    return fallback;
}

double jsonNumber(const Json& record, std::string_view key, double fallback) {
    const Json* field = jsonField(record, key);
    return field ? asNumber(*field, fallback) : fallback;
}

int64_t jsonInt(const Json& record, std::string_view key, int64_t fallback) {
    const double value = jsonNumber(record, key, static_cast<double>(fallback));
    if (!(value > -9.2e18 && value < 9.2e18)) return fallback;
    return static_cast<int64_t>(value);
}

std::string jsonText(const Json& record, std::string_view key, const std::string& fallback) {
    const Json* field = jsonField(record, key);
    if (!field) return fallback;
    if (field->is_string()) return field->get<std::string>();
    if (field->is_number_integer()) return std::to_string(field->get<int64_t>());
    return fallback;
}

bool jsonBool(const Json& record, std::string_view key, bool fallback) {
    const Json* field = jsonField(record, key);
    if (!field) return fallback;
    if (field->is_boolean()) return field->get<bool>();
    if (field->is_number()) return field->get<double>() != 0;
    return fallback;
}

const Json& jsonArray(const Json& record, std::string_view key) {
    const Json* field = jsonField(record, key);
    return field && field->is_array() ? *field : emptyArray();
}

const Json& jsonObject(const Json& record, std::string_view key) {
    const Json* field = jsonField(record, key);
    return field && field->is_object() ? *field : emptyObject();
}

}  // namespace cls::utils
