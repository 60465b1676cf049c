/*
 * Formats daily opening windows from static rows and turns server times in seconds into display
 * minutes or timer milliseconds.
 */
#include "ui/popup/WarWindows.hpp"

#include <algorithm>
#include <cstdio>

#include "cls/utils/JsonRead.hpp"

namespace ui::popup::war {

namespace {

using cls::utils::jsonInt;

std::string windows(const platform::Rows& rows, std::size_t count, const char* format) {
    std::string out;
    // The smaller of the two counts ends the loop, so a short table gives fewer windows and an
    // empty one gives an empty string.
    for (std::size_t i = 0; i < std::min(count, rows.size()); ++i) {
        const platform::Row& row = rows[i];
        char window[64];
        std::snprintf(window, sizeof window, format, static_cast<long long>(jsonInt(row, "beginhour")),
                      static_cast<long long>(jsonInt(row, "beginminute")),
                      static_cast<long long>(jsonInt(row, "endhour")),
                      static_cast<long long>(jsonInt(row, "endminute")));
        if (!out.empty()) out += ", ";
        out += window;
    }
    return out;
}

}  // namespace

std::string arenaWindows(const platform::Rows& rows) {
    return windows(rows, kArenaWindows, "%.2lld:%.2lld~%.2lld:%.2lld");
}

std::string bwarWindows(const platform::Rows& rows) {
    return windows(rows, kBWarWindows, "%lld:%lld~%lld:%lld");
}

int64_t waitMs(int64_t seconds) {
    constexpr int64_t kYear = 365LL * 24 * 3600;
    // Clamping comes before the multiplication, which keeps the product at 31,536,000,000 or less;
    // -5 gives 0 and 90 gives 90000.
    return std::clamp<int64_t>(seconds, 0, kYear) * 1000;
}

int64_t minutesLeft(int64_t remainSeconds) {
    // The division drops the remainder, so 0 still shows 1 and 150 shows 3.
    return remainSeconds / 60 + 1;
}

}  // namespace ui::popup::war
