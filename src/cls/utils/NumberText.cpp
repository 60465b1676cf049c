/*
 * Turns numbers and JSON scalars into text, with scalarText passing non-integer numbers on to
 * numberText.
 */
#include "cls/utils/NumberText.hpp"

#include <cmath>
#include <cstdio>

namespace cls::utils {

std::string numberText(double value) {
    if (std::isnan(value)) return "nan";
    if (std::isinf(value)) return value > 0 ? "inf" : "-inf";
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.14g", value);
    return buffer;
}

}  // namespace cls::utils

namespace cls::utils {

std::string scalarText(const nlohmann::json& value) {
    if (value.is_string()) return value.get<std::string>();
    // Tested before is_number, which also accepts integers: through numberText, 1234567890123456
    // would lose digits and become 1.2345678901235e+15.
    if (value.is_number_integer()) return value.dump();
    if (value.is_number()) return numberText(value.get<double>());
    if (value.is_boolean()) return value.get<bool>() ? "true" : "false";
    return "";
}

}  // namespace cls::utils
