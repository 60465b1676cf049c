#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/db/SqlTypes.hpp"

namespace ui::popup {

// The digits of a "yyyy-mm-dd hh:mm:ss" text read as one number; nothing when it holds no digit or too many.
std::optional<int64_t> dateTimeDigits(const std::string& text);

// The attendance week of the reward calendar (rows of seven days) that holds a yyyymmddhhmmss time.
struct AttendanceWeek {
    std::size_t firstRow = 0;  // index of the week's first row
    std::optional<std::size_t>
        position;  // today's place in the week, 0 to 6; nothing when no row covers the time

    static AttendanceWeek find(const platform::Rows& calendar, int64_t time);
};

// Whether the mask has the day of that place in the week.
bool attendedOn(int64_t mask, std::size_t position);

}  // namespace ui::popup
