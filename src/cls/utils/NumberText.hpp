#pragma once

#include <string>

namespace cls::utils {

// A number as the client writes it into texts and requests: at most 14 significant digits, integers without a
// decimal point (0.07 * 100 shows as "7").
std::string numberText(double value);

}  // namespace cls::utils
