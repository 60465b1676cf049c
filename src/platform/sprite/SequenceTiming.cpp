#include "platform/sprite/SequenceTiming.hpp"

#include <cmath>
#include <cstdint>

namespace platform {

namespace {

// Playing times are whole milliseconds apart while a frame lasts at least about a millisecond, so a
// tolerance far below one step only absorbs rounding (1100 / 3 ms over 22 frames: 50 ms is frame 4).
constexpr double kTolerance = 1e-7;

int64_t framesPlayed(const SpriteSequence& sequence, double elapsedMs) {
    return static_cast<int64_t>(
        std::floor(elapsedMs * sequence.frameCount / sequence.durationMs + kTolerance));
}

}  // namespace

SequencePosition positionAt(const SpriteSequence& sequence, double elapsedMs) {
    const int64_t played = framesPlayed(sequence, elapsedMs < 0 ? 0 : elapsedMs);
    const int64_t total = static_cast<int64_t>(sequence.frameCount) * sequence.loopCount;
    if (sequence.loopCount > 0 && played >= total) return {sequence.frameCount, true};
    return {static_cast<int>(played % sequence.frameCount) + 1, false};
}

double frameStartMs(const SpriteSequence& sequence, int loop, int frame) {
    return (static_cast<double>(loop) * sequence.frameCount + (frame - 1)) * sequence.durationMs /
           sequence.frameCount;
}

int loopAt(const SpriteSequence& sequence, double elapsedMs) {
    const int64_t loop = framesPlayed(sequence, elapsedMs < 0 ? 0 : elapsedMs) / sequence.frameCount;
    if (sequence.loopCount > 0 && loop >= sequence.loopCount) return sequence.loopCount - 1;
    return static_cast<int>(loop);
}

}  // namespace platform
