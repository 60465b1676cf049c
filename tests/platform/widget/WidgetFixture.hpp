#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/loop/EventLoop.hpp"
#include "platform/render/RecordingRenderer.hpp"
#include "platform/time/Clock.hpp"

namespace platform::test {

// A loop on a manual clock; each touch is delivered in one frame and followed by 16 ms of frames.
struct WidgetFixture : ::testing::Test {
    ManualClock clock;
    EventLoop loop{clock, 960, 640};
    RecordingRenderer renderer;

    WidgetFixture() { loop.setRenderer(&renderer); }

    void touch(TouchPhase phase, double x, double y, int id = 1) {
        loop.postTouch(phase, id, x, y);
        loop.advance(EventLoop::kFrameMs);
    }

    // A drag from one point to another in `steps` moves, one a frame, then lifted where it ends.
    void drag(Point from, Point to, int steps) {
        touch(TouchPhase::Began, from.x, from.y);
        for (int i = 1; i <= steps; ++i)
            touch(TouchPhase::Moved, from.x + (to.x - from.x) * i / steps,
                  from.y + (to.y - from.y) * i / steps);
        touch(TouchPhase::Ended, to.x, to.y);
    }

    const std::vector<DrawRecord>& drawn() {
        loop.draw();
        return renderer.records();
    }
};

}  // namespace platform::test
