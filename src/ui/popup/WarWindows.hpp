#pragma once

#include <cstdint>
#include <string>

#include "platform/db/SqlTypes.hpp"

// The status lines of the arena and race-war lists: the daily windows of a closed mode and the minutes left
// of an open one.
namespace ui::popup::war {

inline constexpr std::size_t kArenaWindows = 3;
inline constexpr std::size_t kBWarWindows = 2;

// The windows of the first `count` static rows (beginhour, beginminute, endhour, endminute), joined by ", ".
// Padded: "09:00~10:30", every number in two digits; unpadded: "9:0~10:30".
std::string arenaWindows(const platform::Rows& rows);
std::string bwarWindows(const platform::Rows& rows);

// The minutes a list row shows for the seconds left: whole minutes plus one (1 s and 59 s show 1, 60 s 2).
int64_t minutesLeft(int64_t remainSeconds);

// The milliseconds of a wait the server announces in seconds, kept between 0 and a year so that a negative or
// oversized value neither fires in the past nor overflows.
int64_t waitMs(int64_t seconds);

}  // namespace ui::popup::war
