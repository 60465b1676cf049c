// One frame of the battle replay: 18 units animating, both effect pools busy and floating texts in flight,
// timers, transitions and sprites updated and the stage drawn through the recording renderer (the replay's
// logic); and the frame a player gets, rasterised by the software renderer as the client draws it (only what
// changed), against a plain SDL2 loop drawing the same draw list, the two interleaved frame by frame. And the
// opening of a battle: the longest stretch of the loop thread's processor time from the reply to the battle
// standing with its units. And the battle's result panel standing over the ended replay, left alone.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "IdleLoop.hpp"
#include "OpeningStretch.hpp"
#include "PlainSdlLoop.hpp"

#include "Client.hpp"
#include "platform/loop/EventLoop.hpp"
#include "platform/render/RecordingRenderer.hpp"
#include "platform/render/SdlRenderer.hpp"
#include "support/LongBattle.hpp"
#include "support/TestClient.hpp"
#include "ui/Scenes.hpp"
#include "ui/battle/BattleFixture.hpp"
#include "ui/popup/Battle.hpp"

namespace {

void BM_BattleReplayFrame(benchmark::State& state) {
    testsupport::TestClient t;
    Client& client = t.client();
    platform::RecordingRenderer renderer;
    t.loop().setRenderer(&renderer);
    ui::registerScenes(client);
    client.var.battleData.data = testsupport::longBattle();
    client.myLink.goBattle();
    t.loop().advance(500);
    // Into the battle, past the first entries, so that everything is in flight.
    t.loop().advance(3 * 1300 + 300);
    for (auto _ : state) {
        t.clock().advance(platform::EventLoop::kFrameMs);
        t.loop().runFrame();
        t.loop().draw();
        benchmark::DoNotOptimize(renderer.records().size());
    }
    // The draws of the last frame, to show that the whole field was drawn.
    state.counters["draws"] = static_cast<double>(renderer.records().size());
    t.loop().setRenderer(nullptr);
}
BENCHMARK(BM_BattleReplayFrame)->Unit(benchmark::kMillisecond)->Iterations(3000);

template <class F>
double timedUs(F&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
}

void BM_BattleRasterFrame(benchmark::State& state) {
    testsupport::TestClient t;
    Client& client = t.client();
    auto renderer = platform::SdlRenderer::headless(t.platform().fonts, {960, 640});
    t.loop().setRenderer(renderer.get());
    ui::registerScenes(client);
    client.var.battleData.data = testsupport::longBattle();
    client.myLink.goBattle();
    t.loop().advance(500);
    t.loop().advance(3 * 1300 + 300);
    t.loop().draw();
    bench::CapturingRenderer capture;
    bench::PlainSdlLoop plain(960, 640);
    const auto& root = t.loop().stage().root();
    double partialUs = 0, treeUs = 0, plainUs = 0;
    for (auto _ : state) {
        t.clock().advance(platform::EventLoop::kFrameMs);
        t.loop().runFrame();
        // As the client draws it, then the whole frame, the same list the plain loop draws.
        partialUs += timedUs([&] { t.loop().drawChanges(); });
        treeUs += timedUs([&] { t.loop().draw(); });
        capture.beginFrame();
        root.draw(capture, {root.localTransform(), root.alpha()});
        plain.prepare(capture.draws);
        plainUs += timedUs([&] { plain.frame(capture.draws); });
    }
    const auto frames = static_cast<double>(state.iterations());
    state.counters["plain_us"] = plainUs / frames;
    state.counters["tree_us"] = treeUs / frames;
    state.counters["partial_us"] = partialUs / frames;
    state.counters["ratio"] = treeUs / plainUs;
    t.loop().setRenderer(nullptr);
}
BENCHMARK(BM_BattleRasterFrame)->Unit(benchmark::kMillisecond)->Iterations(600);

// From the battle reply to the battle standing with its units and effect pools, drawn by the software
// renderer as the client draws it, frame by frame with the frame's time between frames (in which the workers
// decode): the longest stretch of the loop thread's processor time, the reply's own stretch included. With
// the battle's pictures and sheets decoded on workers from the reply, as the client does (argument 1), and
// decoded on the loop where the screen first needs them (argument 0).
void BM_BattleOpening(benchmark::State& state) {
    const bool decodedFromTheReply = state.range(0) == 1;
    constexpr int kFrames = 30;  // the 200 ms slide and the units' entry after it
    double longest = 0;
    for (auto _ : state) {
        bench::DrawnClient drawn;
        Client& client = drawn.client;
        client.var.battleData.data = testsupport::longBattle();
        const auto open = [&] {
            if (decodedFromTheReply) ui::popup::BattleScreen::prefetch(client);
            client.myLink.goBattle();
        };
        longest = std::max(longest, bench::longestOpeningStretch(drawn.t, kFrames, {.start = open}));
    }
    state.counters["opening_longest_cpu_ms"] = longest;
}
BENCHMARK(BM_BattleOpening)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(5);

// The result panel over the ended replay, left alone as the running client runs it (bench/IdleLoop.hpp) and
// drawn by the software renderer: the long battle stopped by its bar's button (argument 0), and a battle of
// one entry played to its end (argument 1).
void BM_ResultPanelOverBattle(benchmark::State& state) {
    const bool stopped = state.range(0) == 0;
    testsupport::TestClient t;
    Client& client = t.client();
    auto renderer = platform::SdlRenderer::headless(t.platform().fonts, {960, 640});
    t.loop().setRenderer(renderer.get());
    ui::registerScenes(client);
    client.var.battleData.data =
        stopped ? testsupport::longBattle() : battletest::record({{.damage = {{1, 1, 1}}}});
    client.myLink.goBattle();
    t.loop().advance(1000);
    ui::popup::BattleScreen& screen = *ui::popup::Battle::live(t.loop().scenes())->screen();
    if (stopped && screen.battleControl()) {
        const platform::Rect stop =
            screen.battleControl()->button(ui::control::BarButton::Stop).contentBounds();
        const double x = stop.x + stop.width / 2, y = stop.y + stop.height / 2;
        t.loop().postTouch(platform::TouchPhase::Began, 1, x, y);
        t.loop().postTouch(platform::TouchPhase::Ended, 1, x, y);
    }
    t.loop().advance(3000);
    if (!screen.resultPanel()) {
        state.SkipWithError("no result panel");
        return;
    }
    t.loop().draw();
    bench::runIdle(state, t.loop(), t.clock(), 960.0 * 640.0);
    t.loop().setRenderer(nullptr);
}
BENCHMARK(BM_ResultPanelOverBattle)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
