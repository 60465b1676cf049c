#pragma once

#include <time.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <thread>

#include "platform/loop/EventLoop.hpp"
#include "platform/render/SdlRenderer.hpp"
#include "support/TestClient.hpp"
#include "ui/Scenes.hpp"

namespace bench {

// A fresh client of the test support with its scenes, drawing with the software renderer at 960×640.
struct DrawnClient {
    testsupport::TestClient t;
    Client& client = t.client();
    std::unique_ptr<platform::SdlRenderer> renderer =
        platform::SdlRenderer::headless(t.platform().fonts, {960, 640});

    DrawnClient() {
        t.loop().setRenderer(renderer.get());
        ui::registerScenes(client);
    }
    ~DrawnClient() { t.loop().setRenderer(nullptr); }
    DrawnClient(const DrawnClient&) = delete;
    DrawnClient& operator=(const DrawnClient&) = delete;
};

// The processor time of the calling thread, in milliseconds.
inline double threadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

struct OpeningSteps {
    std::function<void()> start;                // the tap or the reply that opens the screen
    std::function<void()> beforeFrame = [] {};  // what arrives between frames
    std::function<void(int frame, bool drew)> afterFrame = [](int, bool) {};  // once the frame is drawn
};

// An opening as the client runs it: `start`, then `frames` frames, each a frame's time on the client's clock,
// what arrives before it, its work and its drawing as the client draws it (only what changed), then a frame's
// time of the wall clock in which the workers decode. The longest stretch of the loop thread's processor
// time, `start` counted in the first frame's stretch.
inline double longestOpeningStretch(platform::EventLoop& loop, platform::ManualClock& clock, int frames,
                                    const OpeningSteps& steps) {
    double longest = 0;
    double before = threadCpuMs();
    steps.start();
    for (int frame = 0; frame < frames; ++frame) {
        clock.advance(platform::EventLoop::kFrameMs);
        steps.beforeFrame();
        loop.runFrame();
        const bool drew = loop.drawChanges();
        longest = std::max(longest, threadCpuMs() - before);
        steps.afterFrame(frame, drew);
        std::this_thread::sleep_for(std::chrono::milliseconds(platform::EventLoop::kFrameMs));
        before = threadCpuMs();
    }
    return longest;
}
inline double longestOpeningStretch(testsupport::TestClient& t, int frames, const OpeningSteps& steps) {
    return longestOpeningStretch(t.loop(), t.clock(), frames, steps);
}

}  // namespace bench
