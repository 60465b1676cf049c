// The status lines of the arena and race-war lists: the daily windows of a closed mode, padded for the arena
// and plain for the race war, cut to three and two windows, and the minutes left of an open one.
#include <gtest/gtest.h>

#include <array>

#include "cls/utils/CFormat.hpp"
#include "ui/popup/WarWindows.hpp"

namespace {

using nlohmann::json;
namespace war = ui::popup::war;

// Builds one static row with the four keys that both formatters read.
platform::Row window(int beginHour, int beginMinute, int endHour, int endMinute) {
    return json{{"beginhour", beginHour},
                {"beginminute", beginMinute},
                {"endhour", endHour},
                {"endminute", endMinute}};
}

struct WindowsCase {
    const char* name;
    platform::Rows rows;
    std::string arena, bwar;
};

class WarWindowsTest : public ::testing::TestWithParam<WindowsCase> {};

// Each row list goes through both formatters, so one case shows the two styles side by side. The
// window from 20:05 to 21:00 gives "20:05~21:00" for the arena and "20:5~21:0" for the race war.
TEST_P(WarWindowsTest, ClosedRowsShowTheFirstWindowsOfTheirStaticRows) {
    EXPECT_EQ(war::arenaWindows(GetParam().rows), GetParam().arena);
    EXPECT_EQ(war::bwarWindows(GetParam().rows), GetParam().bwar);
}

// No rows must give an empty text, and four rows pass both limits. The names become part of the
// test names, so they must be unique and hold no spaces.
INSTANTIATE_TEST_SUITE_P(
    Rows, WarWindowsTest,
    ::testing::Values(WindowsCase{"None", {}, "", ""},
                      WindowsCase{"One", {window(9, 0, 10, 30)}, "09:00~10:30", "9:0~10:30"},
                      WindowsCase{"Two",
                                  {window(9, 0, 10, 30), window(20, 5, 21, 0)},
                                  "09:00~10:30, 20:05~21:00",
                                  "9:0~10:30, 20:5~21:0"},
                      WindowsCase{
                          "Four",
                          {window(1, 0, 2, 0), window(3, 0, 4, 0), window(5, 0, 6, 0), window(7, 0, 8, 0)},
                          "01:00~02:00, 03:00~04:00, 05:00~06:00",
                          "1:0~2:0, 3:0~4:0"}),
    [](const ::testing::TestParamInfo<WindowsCase>& info) { return std::string(info.param.name); });

// The seconds are divided by 60, rounded down, and one is added: 59 gives 1, 60 gives 2 and 1800
// gives 31.
TEST(WarMinutesLeft, WholeMinutesPlusOne) {
    const std::array<std::pair<int64_t, int64_t>, 5> cases{{{1, 1}, {59, 1}, {60, 2}, {119, 2}, {1800, 31}}};
    for (const auto& [remain, minutes] : cases) EXPECT_EQ(war::minutesLeft(remain), minutes) << remain;
}

TEST(WarWaits, AnnouncedSecondsAreKeptBetweenNothingAndAYear) {
    EXPECT_EQ(war::waitMs(0), 0);
    EXPECT_EQ(war::waitMs(-5), 0);
    EXPECT_EQ(war::waitMs(1800), 1'800'000);
    // Multiplying this value by 1000 would overflow, so the limit has to apply first. A year in
    // milliseconds also exceeds 32 bits, hence the LL.
    EXPECT_EQ(war::waitMs(INT64_MAX), 365LL * 24 * 3600 * 1000);
}

// Values are used from left to right and surplus ones are ignored. The precision in %.2d has no
// effect, so 2 stays "2", a double percent sign becomes one, and a lone one at the end is kept.
TEST(FillConversions, FillsEachConversionInOrderAndKeepsTheRest) {
    const std::array<int64_t, 3> values{3, 12, 2};
    EXPECT_EQ(cls::utils::fillConversions("%d in a row (%d wins, %.2d defeats)", values),
              "3 in a row (12 wins, 2 defeats)");
    EXPECT_EQ(cls::utils::fillConversions("100%% after %d", values), "100% after 3");
    EXPECT_EQ(cls::utils::fillConversions("%d %d %d %d", values), "3 12 2 ") << "no value left: dropped";
    EXPECT_EQ(cls::utils::fillConversions("cut %", values), "cut %");
}

}  // namespace
