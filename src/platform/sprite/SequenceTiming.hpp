#pragma once

#include "platform/sprite/SpriteSet.hpp"

namespace platform {

// Where a sequence stands after it has played for a time: the frame shown (from 1) and whether its last
// loop is over (then the frame is its last one). Each frame lasts duration / frame count, exactly: frame
// boundaries that fall on a whole millisecond in exact arithmetic are not lost to rounding.
struct SequencePosition {
    int frame = 1;
    bool ended = false;
};

SequencePosition positionAt(const SpriteSequence& sequence, double elapsedMs);

// The playing time at which `frame` (from 1) of the loop `loop` (from 0) begins.
double frameStartMs(const SpriteSequence& sequence, int loop, int frame);

// The loop (from 0) that is playing after the given time.
int loopAt(const SpriteSequence& sequence, double elapsedMs);

}  // namespace platform
