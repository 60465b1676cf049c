#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "standin/Clock.hpp"
#include "standin/StaticData.hpp"

// When the timed modes (arena, race war) run: a period is one of the day's windows of its static rows, on
// the server's clock (local time).
namespace standin::schedule {

struct Period {
    int id = 0;               // the static row of the window
    std::int64_t remain = 0;  // seconds to its end
    std::int64_t key = 0;     // yyyymmdd * 1000 + id: tells the periods of different days apart
    int cost = 0;             // the registration fee in gold
};

// The window running at `now`, if any. A window whose end is not after its begin runs over midnight.
std::optional<Period> running(const std::vector<ModeWindow>& windows,
                              std::chrono::system_clock::time_point now);
// The id of the first window, 0 without one: what a closed mode names.
int firstId(const std::vector<ModeWindow>& windows);

}  // namespace standin::schedule
