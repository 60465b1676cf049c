/*
 * Checks scheduling, listing, cancelling and delivery of local notifications without waiting in
 * real time. Two clocks are at work: the loop's manual clock, which decides when something is due,
 * and a fixed wall time, which turns absolute dates into delays. Tests advance the loop and look
 * at the list that the delivery listener fills.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <limits>
#include <vector>

#include "platform/loop/EventLoop.hpp"
#include "platform/notify/DesktopLocalNotifications.hpp"

namespace platform {
namespace {

using std::chrono::minutes;
using std::chrono::system_clock;

class DesktopLocalNotificationsTest : public ::testing::Test {
  protected:
    DesktopLocalNotificationsTest() {
        notifications.setDeliveryListener([this](const ScheduledNotification& n) { fired.push_back(n); });
    }
    static NotificationRequest in(double seconds, std::string alert) {
        NotificationRequest request;
        request.secondsFromNow = seconds;
        request.alert = std::move(alert);
        return request;
    }

    ManualClock clock;
    EventLoop loop{clock, 960, 640};
    system_clock::time_point wallNow = system_clock::time_point(std::chrono::hours(500000));
    // The callback reads the fixture's wall time, which stays put while the loop clock advances.
    DesktopLocalNotifications notifications{loop, [this] { return wallNow; }};
    std::vector<ScheduledNotification> fired;
};

TEST_F(DesktopLocalNotificationsTest, PendingNotificationsAreListedSoonestFirstAndCancelledByHandle) {
    const NotificationId gather = notifications.schedule(in(4200, "gather"));
    NotificationRequest attendance;
    attendance.at = wallNow + minutes(90);
    attendance.alert = "attendance";
    attendance.badge = 1;
    attendance.custom = {{"scene", "Attendance"}};
    const NotificationId daily = notifications.schedule(attendance);
    const NotificationId arena = notifications.schedule(in(60, "arena"));
    // Zero is what schedule returns for a refused request, so a valid handle must differ from it.
    ASSERT_NE(gather, 0);
    ASSERT_NE(daily, gather);

    auto pending = notifications.pending();
    ASSERT_EQ(pending.size(), 3u);
    // Scheduled as gather, attendance and arena, but listed by due time: 60 s, 4200 s and 90
    // minutes, which is 5400 s.
    EXPECT_EQ(pending[0].id, arena);
    EXPECT_EQ(pending[1].id, gather);
    EXPECT_EQ(pending[2].id, daily);
    EXPECT_EQ(pending[2].dueMs, 90 * 60 * 1000);
    EXPECT_EQ(pending[2].request.custom["scene"], "Attendance");

    EXPECT_TRUE(notifications.cancel(gather));
    EXPECT_FALSE(notifications.cancel(gather));
    EXPECT_EQ(notifications.pending().size(), 2u);
    notifications.cancelAll();
    EXPECT_TRUE(notifications.pending().empty());
    // 100 minutes lies beyond the latest due time of 90, so any notification that survived the
    // cancelling would have fired.
    loop.advance(100 * 60 * 1000);
    EXPECT_TRUE(fired.empty());
}

TEST_F(DesktopLocalNotificationsTest, DueNotificationsAreDeliveredOnceWhenTheLoopClockReachesThem) {
    notifications.schedule(in(5400, "stamina"));
    notifications.schedule(in(60, "arena"));
    loop.advance(59 * 1000);
    EXPECT_TRUE(fired.empty());
    loop.advance(1000);
    ASSERT_EQ(fired.size(), 1u);
    EXPECT_EQ(fired[0].request.alert, "arena");
    // 59 + 1 + 5340 makes 5400 seconds, exactly when "stamina" is due.
    loop.advance(5340 * 1000);
    ASSERT_EQ(fired.size(), 2u);
    EXPECT_EQ(fired[1].request.alert, "stamina");
    EXPECT_TRUE(notifications.pending().empty());
    EXPECT_EQ(notifications.delivered().size(), 2u);
    // More time must not deliver either of them again.
    loop.advance(1000);
    EXPECT_EQ(fired.size(), 2u);
}

TEST_F(DesktopLocalNotificationsTest, TimesInThePastFireOnTheNextFrameAndTimesThatAreNoNumberAreRefused) {
    NotificationRequest past;
    past.at = wallNow - minutes(5);
    notifications.schedule(past);
    notifications.schedule(in(-30, "negative"));
    // NaN has no place in an order by due time, so it is refused with 0 and does not join the two
    // pending ones.
    EXPECT_EQ(notifications.schedule(in(std::numeric_limits<double>::quiet_NaN(), "nan")), 0);
    EXPECT_EQ(notifications.pending().size(), 2u);
    loop.runFrame();
    EXPECT_EQ(fired.size(), 2u);
}

}  // namespace
}  // namespace platform
