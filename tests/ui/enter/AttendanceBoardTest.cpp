#include <gtest/gtest.h>

#include <set>

#include "support/TestClient.hpp"
#include "ui/Town.hpp"
#include "ui/popup/AttendanceBoard.hpp"

namespace {

using ui::popup::AttendanceBoard;

// The files of the pictures the board lays out itself (its close button brings its own skin).
std::set<std::string> picturesOf(const AttendanceBoard& board) {
    std::set<std::string> files;
    for (const auto& child : board.children())
        if (const auto* image = dynamic_cast<const platform::Image*>(child.get()))
            files.insert(image->path());
    return files;
}

struct AttendanceBoardTest : ::testing::Test {
    testsupport::TestClient test;
    Client& client = test.client();

    std::shared_ptr<AttendanceBoard> open(int64_t mask, int64_t serverTime) {
        EXPECT_TRUE(client.attendance.keep(mask, serverTime));
        auto board = AttendanceBoard::open(client);
        test.loop().advance(AttendanceBoard::kOpenDelayMs + AttendanceBoard::kFadeMs + 16);
        return board;
    }
};

TEST_F(AttendanceBoardTest, StampsTheAttendedDaysAndBlinksToday) {
    // Mask 5 on the third day of the first week (a Wednesday): days 1 and 3 stamped, day 3 is today.
    auto board = open(5, 20260107120000);
    ASSERT_NE(board, nullptr);
    const auto& cells = board->cells();
    ASSERT_EQ(cells.size(), 7u);
    EXPECT_EQ(cells[0].dayName, "월");
    EXPECT_EQ(cells[6].dayName, "일");
    for (std::size_t day = 0; day < cells.size(); ++day) {
        EXPECT_EQ(cells[day].stamp != nullptr, day == 0 || day == 2) << day;
        EXPECT_EQ(cells[day].today, day == 2) << day;
    }
    EXPECT_DOUBLE_EQ(board->alpha(), 1.0);
    test.loop().advance(500);
    EXPECT_LT(cells[2].stamp->alpha(), 1.0) << "today's stamp blinks";
    EXPECT_DOUBLE_EQ(cells[0].stamp->alpha(), 1.0);
}

TEST_F(AttendanceBoardTest, ShowsTheWeekOfTheServerTime) {
    auto board = open(127, 20260114090000);  // row 10: the second week, third cell
    ASSERT_NE(board, nullptr);
    const auto& cells = board->cells();
    ASSERT_EQ(cells.size(), 7u);
    for (const auto& cell : cells) EXPECT_NE(cell.stamp, nullptr);
    EXPECT_TRUE(cells[2].today);
    EXPECT_FALSE(cells[0].today);
}

TEST_F(AttendanceBoardTest, ClosesAndGoes) {
    auto board = open(0, 20260107120000);
    ASSERT_NE(board, nullptr);
    for (const auto& cell : board->cells()) EXPECT_EQ(cell.stamp, nullptr);
    ASSERT_NE(board->parent(), nullptr);
    board->close();
    test.loop().advance(AttendanceBoard::kFadeMs + 16);
    EXPECT_EQ(board->parent(), nullptr);
}

// What decodes ahead is what the board is then built with, the stamp only when a day shows one: the build
// takes every prefetched picture and decodes none of its own on the loop.
TEST(AttendanceBoardPictures, DecodeAheadAreThoseTheBoardIsBuiltWith) {
    for (const int64_t mask : {int64_t{0}, int64_t{5}}) {
        SCOPED_TRACE(mask);
        testsupport::TestClient test;
        Client& client = test.client();
        auto& images = client.platform.images;
        ASSERT_TRUE(client.attendance.keep(mask, 20260114090000));
        const auto pictures = AttendanceBoard::prefetch(client, ui::Town::kSceneName);
        for (const auto& picture : pictures) EXPECT_TRUE(images.isPrefetched(picture)) << picture;

        auto board = AttendanceBoard::open(client);
        ASSERT_NE(board, nullptr);
        EXPECT_EQ(picturesOf(*board), std::set<std::string>(pictures.begin(), pictures.end()));
        EXPECT_EQ(picturesOf(*board).count(AttendanceBoard::kStamp), mask ? 1u : 0u);
        EXPECT_EQ(images.prefetchedCount(), 0u) << "every picture decoded ahead is taken by the build";
    }
}

TEST_F(AttendanceBoardTest, NothingDecodesAheadWithoutAKeptMask) {
    EXPECT_TRUE(AttendanceBoard::prefetch(client, ui::Town::kSceneName).empty());
    EXPECT_EQ(client.platform.images.prefetchedCount(), 0u);
}

TEST_F(AttendanceBoardTest, NothingWithoutAKeptMask) {
    EXPECT_FALSE(client.attendance.keep(nullptr, 20260107120000));
    EXPECT_EQ(AttendanceBoard::open(client), nullptr);
}

}  // namespace
