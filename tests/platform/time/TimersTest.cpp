/*
 * Checks repeating, one-shot and cancelled timers on a clock moved by hand. Timers fire only
 * inside an update, so the fixture advances the clock 10 ms and updates in turn, which makes
 * firing times exact multiples of 10.
 */
#include "platform/time/Timers.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "platform/time/Clock.hpp"

namespace platform {
namespace {

// The timers keep using the clock, so it is declared first and destroyed last.
struct TimersTest : ::testing::Test {
    ManualClock clock;
    Timers timers{clock};

    // Moves the clock in 10 ms frames, updating the timers each frame.
    void run(int64_t ms) {
        for (int64_t t = 0; t < ms; t += 10) {
            clock.advance(10);
            timers.update();
        }
    }
};

TEST_F(TimersTest, RepeatingTimerFiresOnCadenceWithTickCounts) {
    std::vector<std::pair<int64_t, int>> fired;
    timers.schedule(
        1000, [&](int count) { fired.emplace_back(clock.nowMs(), count); }, 3);
    run(5000);
    EXPECT_EQ(fired, (std::vector<std::pair<int64_t, int>>{{1000, 1}, {2000, 2}, {3000, 3}}));
    EXPECT_EQ(timers.activeCount(), 0u);
}

TEST_F(TimersTest, CancelledTimerNeverCallsBackAndCancelIsSafeAfterward) {
    int calls = 0;
    auto handle = timers.schedule(100, [&](int) { ++calls; });
    run(50);
    handle.cancel();
    run(500);
    EXPECT_EQ(calls, 0);
    handle.cancel();
    handle.pause();
    handle.resume();
    EXPECT_FALSE(handle.isActive());

    auto finished = timers.after(10, [&] { ++calls; });
    run(20);
    // Cancelling a timer that has already fired does nothing.
    finished.cancel();
    EXPECT_EQ(calls, 1);
}

TEST_F(TimersTest, PauseKeepsTheTimeLeft) {
    int64_t firedAt = -1;
    auto handle = timers.after(1000, [&] { firedAt = clock.nowMs(); });
    run(400);
    handle.pause();
    run(5000);
    EXPECT_EQ(firedAt, -1);
    handle.resume();
    // The pause left 600 ms and the clock at 5400, so the timer fires at 6000, not one frame
    // sooner.
    run(590);
    EXPECT_EQ(firedAt, -1);
    run(10);
    EXPECT_EQ(firedAt, 6000);
}

TEST_F(TimersTest, ZeroDelayTimersRunOnTheNextUpdateInScheduleOrder) {
    std::vector<int> order;
    timers.after(0, [&] {
        order.push_back(1);
        // A timer added during an update waits for the next one, so a callback that reschedules
        // itself with no delay cannot trap the update in a loop.
        timers.after(0, [&] { order.push_back(3); });
    });
    timers.after(0, [&] { order.push_back(2); });
    EXPECT_TRUE(order.empty());
    timers.update();
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    timers.update();
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

TEST_F(TimersTest, ForeverTimerRunsUntilCancelledFromItsOwnCallback) {
    int last = 0;
    // Declared before scheduling because the callback captures it by reference to cancel itself.
    TimerHandle handle;
    handle = timers.schedule(
        100,
        [&](int count) {
            last = count;
            if (count == 4) handle.cancel();
        },
        Timers::kForever);
    // Long enough for ten ticks, so stopping at 4 proves the cancel worked.
    run(1000);
    EXPECT_EQ(last, 4);
}

}  // namespace
}  // namespace platform
