#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace cls::utils {

// A number as the client writes it into texts and requests: at most 14 significant digits, integers without a
// decimal point (0.07 * 100 shows as "7").
std::string numberText(double value);

// A scalar value as text: texts as they are, whole numbers exactly, other numbers by `numberText`, booleans
// as "true" and "false"; anything else is empty.
std::string scalarText(const nlohmann::json& value);

}  // namespace cls::utils
