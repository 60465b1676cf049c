#include <gtest/gtest.h>

#include <vector>

#include "platform/display/Shapes.hpp"
#include "platform/loop/EventLoop.hpp"
#include "platform/render/RecordingRenderer.hpp"

namespace platform {
namespace {

class CountingRenderer : public RecordingRenderer {
  public:
    void beginFrame() override {
        ++frames;
        RecordingRenderer::beginFrame();
    }
    int frames = 0;
};

// The real loop on a manual clock: the socket waiter stands in for the sleep and moves the clock by what it
// was allowed to wait, so every wait the loop asks for is recorded.
struct IdleLoopTest : ::testing::Test {
    ManualClock clock;
    EventLoop loop{clock, 320, 480};
    CountingRenderer renderer;
    std::vector<int64_t> waits;
    std::vector<EventLoop::SocketWait> answers;  // what the waiter reports, in turn; then time-outs
    std::shared_ptr<Shape> box = loop.stage().root().add(Shape::rect(0, 0, 10, 10));

    IdleLoopTest() {
        loop.setRenderer(&renderer);
        loop.setSocketWaiter([this](int64_t maxMs) {
            waits.push_back(maxMs);
            const bool ready =
                waits.size() <= answers.size() && answers[waits.size() - 1] == EventLoop::SocketWait::Ready;
            clock.advance(ready ? 1 : maxMs);
            return ready ? EventLoop::SocketWait::Ready : EventLoop::SocketWait::TimedOut;
        });
    }
    void runFor(int64_t ms) {
        loop.timers().after(ms, [this] { loop.quit(); });
        loop.run();
    }
};

TEST_F(IdleLoopTest, AnUnchangedStageIsDrawnOnceAndTheLoopSleepsUntilTheNextTimer) {
    runFor(250);
    EXPECT_EQ(renderer.frames, 1);
    // One frame after the drawn one, then sleeps as long as allowed until the timer that quits.
    EXPECT_EQ(waits, (std::vector<int64_t>{16, EventLoop::kIdleWakeMs, EventLoop::kIdleWakeMs, 34}));
}

TEST_F(IdleLoopTest, OnlyFramesInWhichSomethingChangedAreDrawn) {
    loop.timers().after(40, [this] { box->setX(5); });
    loop.timers().after(120, [this] { box->setX(5); });  // the same value: nothing to draw
    loop.timers().after(160, [this] { box->setFillColor({1, 0, 0, 1}); });
    runFor(300);
    EXPECT_EQ(renderer.frames, 3);
}

TEST_F(IdleLoopTest, ARunningTransitionKeepsTheFrameRate) {
    runFor(1);
    waits.clear();
    loop.transitions().to(box, {.timeMs = 100, .x = 50});
    runFor(200);
    ASSERT_GE(waits.size(), 6u);
    for (std::size_t i = 0; i < 6; ++i) EXPECT_LE(waits[i], EventLoop::kFrameMs) << i;
    EXPECT_EQ(box->x(), 50);
    EXPECT_GT(waits.back(), EventLoop::kFrameMs);  // once it has ended, the loop sleeps again
}

TEST_F(IdleLoopTest, ASocketThatWakesTheLoopRunsThePollersWithoutAFrame) {
    int polls = 0, frames = 0;
    loop.addPoller([&] { ++polls; });
    loop.frameListeners().add([&](int64_t) { ++frames; });
    answers = {EventLoop::SocketWait::TimedOut, EventLoop::SocketWait::Ready};
    runFor(150);
    EXPECT_EQ(polls, frames + 1);
}

TEST_F(IdleLoopTest, AFrameThatUsedUpItsTimeStillLooksAtTheSocketsBeforeTheNextFrame) {
    int polls = 0, frames = 0;
    loop.addPoller([&] { ++polls; });
    loop.frameListeners().add([&](int64_t) {
        if (++frames == 1) clock.advance(2 * EventLoop::kFrameMs);  // the first frame overruns
    });
    answers = {EventLoop::SocketWait::Ready};
    runFor(150);
    ASSERT_FALSE(waits.empty());
    EXPECT_EQ(waits.front(), 0) << "a look at the sockets, without a sleep";
    EXPECT_EQ(polls, frames + 1) << "the reply was handed over between the frames";
}

TEST_F(IdleLoopTest, RequestedFramesComeAtTheFrameRate) {
    int left = 3;
    loop.addPoller([&] {
        if (left-- > 0) loop.requestFrame();
    });
    runFor(200);
    ASSERT_GE(waits.size(), 4u);
    EXPECT_EQ(waits[1], EventLoop::kFrameMs);
    EXPECT_EQ(waits[2], EventLoop::kFrameMs);
    EXPECT_EQ(waits[3], EventLoop::kIdleWakeMs);
}

TEST_F(IdleLoopTest, WithAWindowTheInputWaiterSleepsWhenNoSocketIsOpen) {
    std::vector<int64_t> inputWaits;
    loop.setSocketWaiter([](int64_t) { return EventLoop::SocketWait::NoSockets; });
    loop.setInputWaiter([&](int64_t maxMs) {
        inputWaits.push_back(maxMs);
        clock.advance(maxMs);
    });
    runFor(150);
    EXPECT_EQ(inputWaits, (std::vector<int64_t>{16, EventLoop::kIdleWakeMs, 34}));
}

}  // namespace
}  // namespace platform
