// The manual clock stands still while the loop is told a reply is due, and moves on once it has come.
#include <gtest/gtest.h>

#include "platform/loop/EventLoop.hpp"

namespace {

struct ClockHoldTest : ::testing::Test {
    platform::ManualClock clock;
    platform::EventLoop loop{clock, 960, 640};
    int framesUntilReply = 0;  // frames the held loop runs before the reply "arrives"
    int frames = 0;

    ClockHoldTest() {
        loop.frameListeners().add([this](int64_t) { ++frames; });
        loop.holdClockWhile([this] { return framesUntilReply > 0 && framesUntilReply-- > 0; });
    }
};

TEST_F(ClockHoldTest, AdvanceRunsFramesAtTheSameTimeUntilTheReplyHasCome) {
    framesUntilReply = 5;
    std::vector<int64_t> seenAt;
    loop.timers().after(0, [&] { seenAt.push_back(clock.nowMs()); });
    loop.advance(32);
    EXPECT_EQ(clock.nowMs(), 32);
    EXPECT_EQ(frames, 3 + 5) << "three frames of time and five while the reply was due";
    EXPECT_EQ(seenAt, std::vector<int64_t>{0});
}

TEST_F(ClockHoldTest, RunUntilMovesTheClockOnlyOnceNoReplyIsDue) {
    framesUntilReply = 3;
    const int64_t start = clock.nowMs();
    bool replied = false;
    loop.timers().after(48, [&] { replied = true; });
    ASSERT_TRUE(loop.runUntil([&] { return replied; }, 1000));
    EXPECT_EQ(clock.nowMs() - start, 48);
    EXPECT_FALSE(loop.runUntil([] { return false; }, 100)) << "the time-out still ends the wait";
}

}  // namespace
