// The openings of the maps as a player gets them: a character logged in against the stand-in server over
// real HTTP (the end-to-end fixture of the map tests), in the town, opens the region map, and from it the
// world map. Each frame is updated and drawn by the software renderer as the client draws it (only what
// changed), with a frame's time between frames, in which workers decode and replies arrive. The counters give
// the longest stretch of the loop thread's processor time in each opening, the tap's own stretch included,
// and the frame in which the map's content is first on view.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>

#include "OpeningStretch.hpp"
#include "e2e/maps/MapsWorld.hpp"
#include "ui/Region.hpp"
#include "ui/Town.hpp"
#include "ui/World.hpp"

namespace {

constexpr int kFrames = 40;  // the hand-over's 200 ms, the points' reply and the world's 500 ms button fade

struct MapOpenings : mapstest::MapsWorld {
    MapOpenings() : MapsWorld(testsupport::EndToEnd::FrameCheck::Off) {}
    void TestBody() override {}
};

struct Opening {
    double longestCpuMs = 0;
    int contentFrame = -1;  // the first frame drawn with the map's content on view; -1: none
};

// Goes to a map and runs its opening's frames; `shown` tells when the map's content is on view.
Opening openMap(MapOpenings& world, const std::function<void()>& go, const std::function<bool()>& shown) {
    Opening opening;
    opening.longestCpuMs = bench::longestOpeningStretch(
        world.e2e.loop(), world.e2e.clock(), kFrames, {.start = go, .afterFrame = [&](int frame, bool drew) {
                                                           if (opening.contentFrame < 0 && drew && shown())
                                                               opening.contentFrame = frame;
                                                       }});
    return opening;
}

// The map on the stage and faded in past its half.
bool onView(const ui::MapScene* map) {
    return map && map->mapView()->isVisible() && map->mapView()->alpha() >= 0.5;
}

void BM_MapOpenings(benchmark::State& state) {
    double regionLongest = 0, worldLongest = 0;
    int regionContent = -1, worldContent = -1;
    for (auto _ : state) {
        state.PauseTiming();
        MapOpenings world;
        world.SetUp();
        world.play("ann", MapOpenings::kName);
        world.enter(ui::Town::kSceneName, [&] { world.client.myLink.goTownFade(); });
        world.settle();
        auto& loop = world.e2e.loop();
        auto renderer = platform::SdlRenderer::headless(world.e2e.platform().fonts, {960, 640});
        loop.setRenderer(renderer.get());
        loop.draw();
        state.ResumeTiming();
        auto& scenes = loop.scenes();
        const Opening region = openMap(
            world, [&] { world.client.myLink.goRegionFade(); },
            [&] {
                const ui::Region* map = ui::Region::live(scenes);
                return onView(map) && map->points().group;
            });
        const Opening worldMap = openMap(
            world, [&] { world.client.myLink.goWorldFade(); },
            [&] { return onView(ui::World::live(scenes)); });
        state.PauseTiming();
        regionLongest = std::max(regionLongest, region.longestCpuMs);
        worldLongest = std::max(worldLongest, worldMap.longestCpuMs);
        regionContent = std::max(regionContent, region.contentFrame);
        worldContent = std::max(worldContent, worldMap.contentFrame);
        loop.setRenderer(&world.e2e.renderer());
        state.ResumeTiming();
    }
    state.counters["region_longest_cpu_ms"] = regionLongest;
    state.counters["region_content_frame"] = regionContent;
    state.counters["world_longest_cpu_ms"] = worldLongest;
    state.counters["world_content_frame"] = worldContent;
}
BENCHMARK(BM_MapOpenings)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
