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
