// What a player gets from the idle town: a fresh home walked into the town against the stand-in server
// (scripts/tour/town-opening.script: login, character creation, the notices closed), then the town left alone
// with its blinking plus-friend button and the tutorial pointer, no input keeping the loop awake; and the
// same town with the mail open over it. Each frame is updated and drawn as the running client draws it (only
// what changed) on the software renderer, headless and, where a window opens (SDL's offscreen or a virtual X
// display), in a window, as the running client runs it (bench/IdleLoop.hpp).
#include <benchmark/benchmark.h>

#include <fstream>
#include <optional>
#include <sstream>
#include <vector>

#include "IdleLoop.hpp"

#include "Main.hpp"
#include "platform/input/InputScript.hpp"
#include "platform/render/SdlRenderer.hpp"
#include "support/EndToEnd.hpp"
#include "ui/Scenes.hpp"

namespace {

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
    bench::runIdle(state, loop, e2e.platform().clock, 960.0 * 640.0);
    loop.setRenderer(&e2e.renderer());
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
