#pragma once

#include <map>
#include <memory>
#include <span>
#include <string>

#include "platform/sprite/SpriteSheet.hpp"

namespace platform {

// A named run of a set's frames with its timing. The duration is in milliseconds and may be fractional;
// a loop count of 0 repeats for ever.
struct SpriteSequence {
    std::string name;
    int startFrame = 1;  // within the set, from 1
    int frameCount = 0;
    double durationMs = 0;
    int loopCount = 1;
};

// A run of a sheet's frames, from `startFrame` (counted from 1 in the sheet) for `frameCount` frames, with
// the sequences that play parts of it.
class SpriteSet {
  public:
    // Null, with a log line, when the run does not lie inside the sheet.
    static std::shared_ptr<SpriteSet> create(std::shared_ptr<const SpriteSheet> sheet, int startFrame,
                                             int frameCount);

    // False, with a log line, when the sequence leaves the set or has no positive, finite duration; a
    // sequence of the same name is replaced.
    bool addSequence(SpriteSequence sequence);
    const SpriteSequence* sequence(const std::string& name) const;

    const std::shared_ptr<const SpriteSheet>& sheet() const { return sheet_; }
    int startFrame() const { return startFrame_; }
    int frameCount() const { return frameCount_; }
    // Frame `number` of the set, from 1 (clamped to the set).
    const SpriteFrame& frame(int number) const;
    // The set's frames: the sheet's own records, not copies.
    std::span<const SpriteFrame> frames() const;

  private:
    SpriteSet() = default;

    std::shared_ptr<const SpriteSheet> sheet_;
    int startFrame_ = 1;
    int frameCount_ = 0;
    std::map<std::string, SpriteSequence> sequences_;
};

}  // namespace platform
