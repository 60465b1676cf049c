#pragma once

#include <string_view>

// The environments the device information reports.
namespace libs::enum_::Environment {

inline constexpr std::string_view SIMULATOR = "simulator";
inline constexpr std::string_view DEVICE = "device";

}  // namespace libs::enum_::Environment
