#pragma once

#include <optional>
#include <string>
#include <string_view>

// Time texts of a number of seconds.
namespace cls::utils::Formatter {

// The forms name the layout only; their placeholders are never filled in.
inline constexpr std::string_view TYPE1 = "{1}시 {2}분 {3}초";
inline constexpr std::string_view TYPE2 = "{1}:{2}:{3}";
inline constexpr std::string_view TYPE3 = "{2}:{3}";

// Hours, minutes and seconds without zero padding: TYPE1 (also with no form) "1시 2분 5초", TYPE2 "1:2:5",
// TYPE3 "2:5"; "" for any other form.
std::string time(std::optional<std::string_view> format, double seconds);

}  // namespace cls::utils::Formatter
