#include <gtest/gtest.h>

#include <cstdint>

#include "platform/sprite/SequenceTiming.hpp"

namespace platform {
namespace {

// Durations as sheet modules compute them, frames / rate x time scale, while the expected frame is exact
// integer arithmetic: frame k + 1 shows from k x time scale / rate milliseconds.
struct TimingCase {
    int frames;
    int64_t rate;
    int64_t timeScale;
    int loops;
};

class SequenceTimingTest : public ::testing::TestWithParam<TimingCase> {};

TEST_P(SequenceTimingTest, EachFrameLastsDurationOverFrameCountAndTheRunEndsOnTime) {
    const TimingCase c = GetParam();
    const double duration =
        static_cast<double>(c.frames) / static_cast<double>(c.rate) * static_cast<double>(c.timeScale);
    const SpriteSequence sequence{"s", 1, c.frames, duration, c.loops};
    // The run is over from the first whole millisecond at or after loops x duration.
    const int64_t endMs = (c.loops * c.frames * c.timeScale + c.rate - 1) / c.rate;
    for (int64_t t = 0; t < endMs; ++t) {
        const SequencePosition p = positionAt(sequence, static_cast<double>(t));
        ASSERT_FALSE(p.ended) << "t=" << t;
        ASSERT_EQ(p.frame, (t * c.rate / c.timeScale) % c.frames + 1) << "t=" << t;
    }
    const SequencePosition end = positionAt(sequence, static_cast<double>(endMs));
    EXPECT_TRUE(end.ended);
    EXPECT_EQ(end.frame, c.frames);
}

INSTANTIATE_TEST_SUITE_P(Durations, SequenceTimingTest,
                         ::testing::Values(TimingCase{22, 30, 500, 1},   // 1100/3 ms
                                           TimingCase{23, 30, 500, 1},   // 1150/3 ms, rounded up in doubles
                                           TimingCase{15, 30, 500, 1},   // 250 ms
                                           TimingCase{45, 40, 1000, 1},  // 1125 ms
                                           TimingCase{15, 30, 500, 3}));

TEST(SequenceTiming, JumpingToAFrameStartsExactlyOnIt) {
    const SpriteSequence sequence{"s", 1, 23, 23.0 / 30 * 500, 2};
    for (int loop = 0; loop < 2; ++loop)
        for (int frame = 1; frame <= 23; ++frame) {
            const double start = frameStartMs(sequence, loop, frame);
            EXPECT_EQ(positionAt(sequence, start).frame, frame);
            EXPECT_EQ(loopAt(sequence, start), loop);
        }
}

TEST(SequenceTiming, ALoopCountOfZeroNeverEnds) {
    const SpriteSequence sequence{"s", 1, 15, 250, 0};
    const SequencePosition p = positionAt(sequence, 1'000'000'010);
    EXPECT_FALSE(p.ended);
    EXPECT_EQ(p.frame, 1);  // 10 ms into a loop of 50/3 ms frames
}

}  // namespace
}  // namespace platform
