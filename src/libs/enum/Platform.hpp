#pragma once

#include <string_view>

// The platform names the device information reports.
namespace libs::enum_::Platform {

inline constexpr std::string_view IOS = "iPhone OS";
inline constexpr std::string_view ANDROID = "Android";
inline constexpr std::string_view WIN = "Win";

}  // namespace libs::enum_::Platform
