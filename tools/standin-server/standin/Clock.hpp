#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

namespace standin {

// Where the server takes the time from: the system clock, or a manual one in tests.
using Clock = std::function<std::chrono::system_clock::time_point()>;

inline std::chrono::system_clock::time_point systemNow() {
    return std::chrono::system_clock::now();
}

// The wire form of a date: the 14 digits yyyymmddhhmmss of the local time.
std::int64_t wireDate(std::chrono::system_clock::time_point time);

// yyyymmdd of the Monday of that time's week, and the day in that week (0 Monday to 6 Sunday), local time.
struct WeekDay {
    std::int64_t monday = 0;
    int day = 0;
};
WeekDay weekDay(std::chrono::system_clock::time_point time);

}  // namespace standin
