/*
 * Splits a number of seconds into hours, minutes and seconds by floor division and joins them in
 * the layout that the given form selects.
 */
#include "cls/utils/Formatter.hpp"

#include <cmath>

#include "cls/utils/NumberText.hpp"

namespace cls::utils::Formatter {

namespace {

// Modulo with the sign of the divisor, as the time parts are counted.
double floorMod(double value, double divisor) {
    // For example, -5 and 60 give -5 - (-1 * 60) = 55, where std::fmod would give -5.
    return value - std::floor(value / divisor) * divisor;
}

}  // namespace

std::string time(std::optional<std::string_view> format, double seconds) {
    const std::string hours = numberText(std::floor(seconds / 3600));
    // 3725 seconds are 62 whole minutes, of which 2 remain beside the 1 hour; hours themselves are
    // not wrapped at 24.
    const std::string minutes = numberText(floorMod(std::floor(seconds / 60), 60));
    const std::string rest = numberText(floorMod(seconds, 60));
    const std::string_view form = format.value_or(TYPE1);
    if (form == TYPE1) return hours + "시 " + minutes + "분 " + rest + "초";
    if (form == TYPE2) return hours + ":" + minutes + ":" + rest;
    if (form == TYPE3) return minutes + ":" + rest;
    return "";
}

}  // namespace cls::utils::Formatter
