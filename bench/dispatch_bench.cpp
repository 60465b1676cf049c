// Update and touch dispatch over a large display tree: one frame of timers, transitions and per-frame listeners,
// and hit-testing touches, over 5,000 nodes.
#include <benchmark/benchmark.h>

#include "platform/display/Shapes.hpp"
#include "platform/loop/EventLoop.hpp"

namespace {

constexpr int kGroups = 100;
constexpr int kLeavesPerGroup = 49;  // 100 groups + 4,900 leaves = 5,000 nodes

struct Tree {
    // Must precede loop, which is constructed from it.
    platform::ManualClock clock;
    platform::EventLoop loop{clock, 960, 640};
    int touches = 0;

    Tree() {
        for (int g = 0; g < kGroups; ++g) {
            auto group = loop.stage().root().add(platform::Group::create());
            // A ten by ten grid of 96×64 cells covers the 960×640 stage: group 37 sits at 672,192.
            group->setPosition((g % 10) * 96.0, (g / 10) * 64.0);
            for (int i = 0; i < kLeavesPerGroup; ++i) {
                // Seven by seven leaves with one-pixel gaps fit inside a cell: leaf 48 starts at
                // 78,54 and ends at 90,62, so no leaves overlap.
                auto leaf = group->add(platform::Shape::rect((i % 7) * 13.0, (i / 7) * 9.0, 12, 8));
                // Ten listeners per group, 1,000 in all; each captures this, so a Tree has to stay
                // where it was built.
                if (i % 5 == 0) leaf->addTouchListener([this](const platform::TouchEvent&) { return ++touches > 0; });
                if (i % 10 == 0)
                    loop.transitions().to(leaf, {.timeMs = 1'000'000, .x = leaf->x() + 1.0});
            }
            loop.timers().schedule(100, [](int) {}, platform::Timers::kForever);
        }
    }
};

void BM_FrameUpdate(benchmark::State& state) {
    Tree tree;
    for (auto _ : state) {
        // The manual clock moves one frame at a time without waiting, and nothing is drawn, so the
        // time is that of updating alone.
        tree.clock.advance(platform::EventLoop::kFrameMs);
        tree.loop.runFrame();
    }
}
BENCHMARK(BM_FrameUpdate)->Unit(benchmark::kMicrosecond);

void BM_TouchDispatch(benchmark::State& state) {
    Tree tree;
    int i = 0;
    for (auto _ : state) {
        // The steps scatter the touches over the stage, and the remainders keep them on it: i = 20
        // gives 740,420.
        const double x = (i * 37) % 960, y = (i * 53) % 640;
        tree.loop.stage().touch(platform::TouchPhase::Began, 1, x, y, i);
        tree.loop.stage().touch(platform::TouchPhase::Ended, 1, x, y, i + 1);
        ++i;
    }
    benchmark::DoNotOptimize(tree.touches);
}
BENCHMARK(BM_TouchDispatch)->Unit(benchmark::kMicrosecond);

}  // namespace
