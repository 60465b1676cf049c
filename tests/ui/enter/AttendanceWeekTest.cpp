/*
 * Checks how a moment in server time is matched to a row of the attendance calendar, and what
 * follows from it: the week to show, today's place in it and whether a reminder is due. Times are
 * integers whose digits read year, month, day, hour, minute, second. The stamped days come as a
 * bit mask, which AttendanceEvent keeps only if mask and time are both usable.
 */
#include <gtest/gtest.h>

#include "ui/popup/AttendanceEvent.hpp"
#include "ui/popup/AttendanceWeek.hpp"

namespace {

using ui::popup::AttendanceEvent;
using ui::popup::AttendanceWeek;

// Days of 2026-01-05 (a Monday) onwards, one row each.
platform::Rows calendar(int days) {
    platform::Rows rows;
    for (int day = 0; day < days; ++day) {
        // Pads days below 10, so day 0 gives 05. With 14 rows the last end is the 19th, well
        // inside January.
        auto date = [](int d) {
            return "2026-01-" + std::string(d < 10 ? "0" : "") + std::to_string(d) + " 00:00:00";
        };
        rows.push_back({{"startdt", date(5 + day)}, {"enddt", date(6 + day)}, {"rval", 2001 + day}});
    }
    return rows;
}

TEST(AttendanceWeekTest, FindsTheWeekAndTodaysPlace) {
    struct Case {
        const char* name;
        int64_t time;
        std::size_t firstRow;
        std::optional<std::size_t> position;
    };
    // A row covers its start but not its end. January 14 falls in row index 9, so the week starts
    // at row 7 and the place is 9 - 7 = 2. When no row matches, firstRow is 0 and the position is
    // empty.
    const Case cases[] = {
        {"first day", 20260105000000, 0, 0},
        {"third day", 20260107235959, 0, 2},
        {"row 10 is the third of the second week", 20260114120000, 7, 2},
        {"the end is not covered", 20260119000000, 0, std::nullopt},
        {"before the calendar", 20251231000000, 0, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto week = AttendanceWeek::find(calendar(14), c.time);
        EXPECT_EQ(week.firstRow, c.firstRow);
        EXPECT_EQ(week.position, c.position);
    }
}

TEST(AttendanceWeekTest, MalformedDatesCoverNothing) {
    // In turn: words instead of a date, values that are not strings, and a valid date with
    // characters after it. The last would cover the time asked for if its tail were ignored.
    platform::Rows rows = {{{"startdt", "soon"}, {"enddt", "2026-01-06 00:00:00"}},
                           {{"startdt", 5}, {"enddt", nullptr}},
                           {{"startdt", "2026-01-05 00:00:00 99999"}, {"enddt", "2026-01-06 00:00:00"}}};
    EXPECT_FALSE(AttendanceWeek::find(rows, 20260105120000).position);
}

TEST(AttendanceWeekTest, MaskBitsAreDaysOfTheWeek) {
    // 5 is binary 101, so days 0 and 2 are set. 255 has bit 7 set too, but a week has no day 7.
    EXPECT_TRUE(ui::popup::attendedOn(5, 0));
    EXPECT_FALSE(ui::popup::attendedOn(5, 1));
    EXPECT_TRUE(ui::popup::attendedOn(5, 2));
    EXPECT_FALSE(ui::popup::attendedOn(255, 7));
}

TEST(AttendanceEventTest, ReminderCountsTodayOnlyBeforeTen) {
    AttendanceEvent attendance([] { return calendar(7); });
    EXPECT_FALSE(attendance.getPushAlert(20260107093000)) << "no mask kept yet";
    EXPECT_FALSE(attendance.keep(nullptr, 20260107093000));
    EXPECT_FALSE(attendance.keep(5, "20260107093000"));
    EXPECT_FALSE(attendance.keep(5, 1e300)) << "a time no integer holds";
    EXPECT_FALSE(attendance.keep(5, 20260107093000.5)) << "a fraction of a time";
    // The first call that is kept. January 7 is place 2, whose bit is set in 5, so 09:30 gives a
    // reminder and 10:05 does not; January 6 is place 1, whose bit is clear.
    ASSERT_TRUE(attendance.keep(5, 20260107093000));
    EXPECT_TRUE(attendance.getPushAlert(20260107093000));
    EXPECT_FALSE(attendance.getPushAlert(20260107100500));
    EXPECT_FALSE(attendance.getPushAlert(20260106093000)) << "day 2 not stamped";
    EXPECT_FALSE(attendance.getPushAlert(20260201093000)) << "no calendar row";
}

}  // namespace
