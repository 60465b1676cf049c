#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace cls::utils {

// A text with C-style conversions ("%d", "%.2d", "%%") filled with the values in order; flags, width and
// precision are read past and each conversion takes the next value in plain decimal. A conversion without a
// value left is dropped.
std::string fillConversions(std::string_view format, std::span<const int64_t> values);

}  // namespace cls::utils
