/*
 * Turns a time point into decimal digits of the local calendar; both public functions break the
 * time down through localTime first.
 */
#include "standin/Clock.hpp"

#include <ctime>

namespace standin {
namespace {

std::tm localTime(std::chrono::system_clock::time_point time) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(time);
    std::tm parts{};
    localtime_r(&seconds, &parts);
    return parts;
}

std::int64_t dateDigits(const std::tm& parts) {
    return (parts.tm_year + 1900) * 10000LL + (parts.tm_mon + 1) * 100LL + parts.tm_mday;
}

}  // namespace

std::int64_t wireDate(std::chrono::system_clock::time_point time) {
    const std::tm parts = localTime(time);
    return dateDigits(parts) * 1000000LL + parts.tm_hour * 10000LL + parts.tm_min * 100LL + parts.tm_sec;
}

WeekDay weekDay(std::chrono::system_clock::time_point time) {
    std::tm parts = localTime(time);
    // tm_wday counts from Sunday as 0, so Sunday gives (0 + 6) % 7 = 6 and Monday (1 + 6) % 7 = 0.
    const int day = (parts.tm_wday + 6) % 7;
    // Step back by calendar days, at noon, so a daylight-saving change cannot move the date.
    parts.tm_mday -= day;
    parts.tm_hour = 12;
    parts.tm_isdst = -1;
    // mktime carries a day below 1 into the month before: Wednesday the 1st less 2 is day -1, the
    // 30th of a 31-day month.
    std::mktime(&parts);
    return WeekDay{dateDigits(parts), day};
}

}  // namespace standin
