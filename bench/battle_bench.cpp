// One frame of the battle replay: 18 units animating, both effect pools busy and floating texts in flight,
// timers, transitions and sprites updated and the stage drawn through the recording renderer. The goal is at
// most 1 ms a frame.
#include <benchmark/benchmark.h>

#include "Client.hpp"
#include "platform/loop/EventLoop.hpp"
#include "platform/render/RecordingRenderer.hpp"
#include "support/TestClient.hpp"
#include "ui/Scenes.hpp"
#include "ui/popup/Battle.hpp"

namespace {

using nlohmann::json;

// A long battle in which every entry hits all nine units of the other side, so that the effect pools stay
// full and every unit keeps playing.
json longBattle() {
    const std::vector<int> types{1, 11, 12, 101, 102, 111, 112, 113, 121};
    json log = json::array();
    for (int i = 0; i < 400; ++i) {
        json damage = json::array({json(std::vector<int>(9, 0)), json(std::vector<int>(9, 0))});
        const int target = i % 2 == 0 ? 1 : 0;
        for (int slot = 0; slot < 9; ++slot) damage[target][slot] = 1;
        log.push_back({{"Turn", i / 60},
                       {"SPoint", {i % 4, i % 3}},
                       {"Attacker", i % 2},
                       {"AttFormId", i % 9},
                       {"AttSkillId", i % 3 == 0 ? 101 : 0},
                       {"Damage", damage},
                       {"DefSkillId", std::vector<int>(9, 0)},
                       {"Retreat", {std::vector<bool>(9, false), std::vector<bool>(9, false)}}});
    }
    return {{"FaceId", {1201, 1202}},
            {"UserName", {"Ann", "Bob"}},
            {"HeroName", {"Aldo", "Brand"}},
            {"Leadership", {99999, 99999}},
            {"AttDef", {{10, 8}, {9, 7}}},
            {"SkillId", {1, 3}},
            {"MType", {types, types}},
            {"Total", {std::vector<int>(9, 5000), std::vector<int>(9, 5000)}},
            {"NpcId", 0},
            {"BLog", log},
            {"Result", 2},
            {"HeroExp", {1, 0}},
            {"BPoint", {1, 0}},
            {"ResDelta", {1, 1, 1, 1}},
            {"ItemId", 0}};
}

void BM_BattleReplayFrame(benchmark::State& state) {
    testsupport::TestClient t;
    Client& client = t.client();
    platform::RecordingRenderer renderer;
    t.loop().setRenderer(&renderer);
    ui::registerScenes(client);
    client.var.battleData.data = longBattle();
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

}  // namespace

BENCHMARK_MAIN();
