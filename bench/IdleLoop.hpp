#pragma once

// A screen left alone, measured as the running client runs it: each frame updated and drawn (only what
// changed) at the client's rate of a frame every 16 ms of the wall clock while something moves, and none
// until the loop's next wake-up while it may sleep. The figures give the processor share of the whole
// process over those idle seconds, the frames run and drawn in them, the processor time of a drawn frame and
// its drawn area.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <thread>
#include <vector>

#include "platform/loop/EventLoop.hpp"

namespace bench {

// The process's processor time: the loop's thread, the audio mixer, the rasteriser's threads of a window's
// renderer and the stand-in server's threads, which sleep meanwhile.
inline double processCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// Runs the loop (its renderer set, on the manual clock) idle for three seconds per iteration of the state,
// and sets the counters.
inline void runIdle(benchmark::State& state, platform::EventLoop& loop, platform::ManualClock& clock,
                    double screenArea) {
    constexpr int64_t kIdleMs = 3000;
    double idleCpuMs = 0, idleWallMs = 0, drawnArea = 0;
    int drawn = 0, run = 0;
    std::vector<double> frameMs;
    for (auto _ : state) {
        const double cpuStart = processCpuMs();
        const auto wallStart = std::chrono::steady_clock::now();
        auto next = wallStart;
        int64_t sleep = platform::EventLoop::kFrameMs;
        for (int64_t idle = 0; idle < kIdleMs; idle += sleep) {
            next += std::chrono::milliseconds(sleep);
            clock.advance(sleep);
            const int64_t frameStart = loop.nowMs();
            const double start = processCpuMs();
            loop.runFrame();
            const bool drew = loop.drawChanges();
            sleep = std::max<int64_t>(1, loop.sleepMs(frameStart, drew));
            const double spent = processCpuMs() - start;
            ++run;
            std::this_thread::sleep_until(next);
            if (!drew) continue;
            ++drawn;
            frameMs.push_back(spent);
            const auto& regions = loop.painter().lastRegions();
            double area = regions.empty() ? screenArea : 0;
            for (const auto& r : regions) area += r.width * r.height;
            drawnArea += area;
        }
        idleCpuMs += processCpuMs() - cpuStart;
        idleWallMs +=
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - wallStart).count();
    }
    std::sort(frameMs.begin(), frameMs.end());
    state.counters["cpu_share"] = idleCpuMs / idleWallMs;
    state.counters["run_frames"] = run;
    state.counters["drawn_frames"] = drawn;
    state.counters["frame_cpu_ms"] = frameMs.empty() ? 0 : frameMs[frameMs.size() / 2];
    state.counters["frame_area_share"] = drawn ? drawnArea / drawn / screenArea : 0;
}

}  // namespace bench
