// What a player gets from the idle town: a fresh home walked into the town against the stand-in server
// (scripts/tour/town-opening.script: login, character creation, the notices closed), then the town left alone
// with its blinking plus-friend button and the tutorial pointer, no input keeping the loop awake. Each frame
// is updated and drawn as the running client draws it (only what changed) on the software renderer, headless
// and, where a window opens (SDL's offscreen or a virtual X display), in a window. The counters give the
// processor share of the loop's thread over the idle seconds, the processor time of a drawn frame and its
// drawn area.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <fstream>
#include <sstream>
#include <vector>

#include "Main.hpp"
#include "platform/input/InputScript.hpp"
#include "platform/render/SdlRenderer.hpp"
#include "support/EndToEnd.hpp"
#include "ui/Scenes.hpp"

namespace {

constexpr int kIdleFrames = 3 * 1000 / platform::EventLoop::kFrameMs;  // three seconds

// The process's processor time: the loop's thread and the rasteriser's threads of a window's renderer (the
// stand-in server's threads sleep meanwhile).
double processCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

std::vector<platform::ScriptStep> townOpening() {
    std::ifstream in(CLIENT_SOURCE_DIR "/scripts/tour/town-opening.script");
    std::stringstream text;
    text << in.rdbuf();
    return platform::parseInputScript(text.str()).steps;
}

void idleTown(benchmark::State& state, bool window) {
    testsupport::EndToEnd e2e;
    Client& client = e2e.client();
    ui::registerScenes(client);
    Main main(client);
    platform::InputScriptPlayer player(e2e.loop(), townOpening(), [](const std::string&) {});
    player.setKeyboard(&e2e.platform().services.nativeUi);
    player.setHold([&] { return e2e.httpBusy(); });
    e2e.loop().postSystem(platform::SystemEventType::Start);
    main.run();
    if (!e2e.runUntil([&] { return player.finished(); }, 120'000)) {
        state.SkipWithError("the town opening did not finish");
        return;
    }
    auto& fonts = e2e.platform().fonts;
    auto renderer =
        window ? platform::SdlRenderer::openWindow(fonts, {960, 640}, {.title = "bench", .vsync = false})
               : platform::SdlRenderer::headless(fonts, {960, 640});
    if (!renderer) {
        state.SkipWithError("no window opens here");
        return;
    }
    auto& loop = e2e.loop();
    loop.setRenderer(renderer.get());
    loop.draw();
    double idleCpuMs = 0, drawnArea = 0;
    int drawn = 0, frames = 0;
    std::vector<double> frameMs;
    for (auto _ : state) {
        for (int i = 0; i < kIdleFrames; ++i) {
            e2e.platform().clock.advance(platform::EventLoop::kFrameMs);
            const double start = processCpuMs();
            loop.runFrame();
            const bool drew = loop.drawChanges();
            const double spent = processCpuMs() - start;
            idleCpuMs += spent;
            ++frames;
            if (!drew) continue;
            ++drawn;
            frameMs.push_back(spent);
            const auto& regions = loop.painter().lastRegions();
            double area = regions.empty() ? 960.0 * 640.0 : 0;
            for (const auto& r : regions) area += r.width * r.height;
            drawnArea += area;
        }
    }
    loop.setRenderer(&e2e.renderer());
    std::sort(frameMs.begin(), frameMs.end());
    const double idleMs = static_cast<double>(frames) * platform::EventLoop::kFrameMs;
    state.counters["cpu_share"] = idleCpuMs / idleMs;
    state.counters["drawn_frames"] = drawn;
    state.counters["frame_cpu_ms"] = frameMs.empty() ? 0 : frameMs[frameMs.size() / 2];
    state.counters["frame_area_share"] = drawn ? drawnArea / drawn / (960.0 * 640.0) : 0;
}

void BM_IdleTownHeadless(benchmark::State& state) {
    idleTown(state, false);
}
BENCHMARK(BM_IdleTownHeadless)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_IdleTownWindow(benchmark::State& state) {
    idleTown(state, true);
}
BENCHMARK(BM_IdleTownWindow)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
