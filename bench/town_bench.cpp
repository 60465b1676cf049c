// What a player gets from the idle town: a fresh home walked into the town against the stand-in server
// (scripts/tour/town-opening.script: login, character creation, the notices closed), then the town left alone
// with its blinking plus-friend button and the tutorial pointer, no input keeping the loop awake; and the
// same town with the mail open over it. Each frame is updated and drawn as the running client draws it (only
// what changed) on the software renderer, headless and, where a window opens (SDL's offscreen or a virtual X
// display), in a window, at the client's rate: a frame every 16 ms of the wall clock while something moves,
// and as the running client does, none until the loop's next wake-up while it may sleep. The counters give
// the processor share of the whole process over those idle seconds, the frames run and drawn in them, the
// processor time of a drawn frame and its drawn area.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <fstream>
#include <optional>
#include <sstream>
#include <thread>
#include <vector>

#include "Main.hpp"
#include "platform/input/InputScript.hpp"
#include "platform/render/SdlRenderer.hpp"
#include "support/EndToEnd.hpp"
#include "ui/Scenes.hpp"

namespace {

constexpr int64_t kIdleMs = 3000;

// The process's processor time: the loop's thread, the audio mixer, the rasteriser's threads of a window's
// renderer and the stand-in server's threads, which sleep meanwhile.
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

// Where a window is opened over the idle town, or nothing.
using Cover = std::optional<platform::Point>;

void idleTown(benchmark::State& state, bool window, Cover cover = std::nullopt) {
    testsupport::EndToEnd e2e(1, std::nullopt, testsupport::EndToEnd::FrameCheck::Off);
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
    if (cover) {
        e2e.postTap(*cover);
        e2e.loop().advance(2000);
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
            e2e.platform().clock.advance(sleep);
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
            double area = regions.empty() ? 960.0 * 640.0 : 0;
            for (const auto& r : regions) area += r.width * r.height;
            drawnArea += area;
        }
        idleCpuMs += processCpuMs() - cpuStart;
        idleWallMs +=
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - wallStart).count();
    }
    loop.setRenderer(&e2e.renderer());
    std::sort(frameMs.begin(), frameMs.end());
    state.counters["cpu_share"] = idleCpuMs / idleWallMs;
    state.counters["run_frames"] = run;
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

// The mail opened from the town's menu covers the town, whose animations go on under it.
void BM_MailOverTownHeadless(benchmark::State& state) {
    idleTown(state, false, platform::Point{790, 600});
}
BENCHMARK(BM_MailOverTownHeadless)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_MailOverTownWindow(benchmark::State& state) {
    idleTown(state, true, platform::Point{790, 600});
}
BENCHMARK(BM_MailOverTownWindow)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
