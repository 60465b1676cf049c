/*
 * Finds the first listed window that contains the current time of day, with its remaining seconds
 * and a key for that occurrence.
 */
#include "standin/ModeSchedule.hpp"

namespace standin::schedule {

namespace {

constexpr std::int64_t kDaySeconds = 24 * 3600;

}  // namespace

std::optional<Period> running(const std::vector<ModeWindow>& windows,
                              std::chrono::system_clock::time_point now) {
    const std::int64_t digits = wireDate(now);
    const std::int64_t date = digits / 1000000;
    const std::int64_t second = (digits / 10000 % 100) * 3600 + (digits / 100 % 100) * 60 + digits % 100;
    for (const ModeWindow& window : windows) {
        const std::int64_t begin = window.beginMinute * 60LL, end = window.endMinute * 60LL;
        // An end equal to the begin also counts as over midnight, so such a window runs all day.
        const bool overMidnight = end <= begin;
        const bool inside =
            overMidnight ? (second >= begin || second < end) : (second >= begin && second < end);
        if (!inside) continue;
        std::int64_t remain = end - second;
        // For a window from 22:00 to 02:00, 23:00 gives 7200 - 82800 = -75600, and a day more
        // makes 10800 seconds.
        if (remain <= 0) remain += kDaySeconds;
        // A window over midnight keeps the date it began on.
        const std::int64_t began =
            overMidnight && second < end ? wireDate(now - std::chrono::hours(24)) / 1000000 : date;
        // The start date fills the digits above the last three, so ids must stay below 1000 to
        // keep keys distinct.
        return Period{window.id, remain, began * 1000 + window.id, window.cost};
    }
    return std::nullopt;
}

int firstId(const std::vector<ModeWindow>& windows) {
    return windows.empty() ? 0 : windows.front().id;
}

}  // namespace standin::schedule
