/*
 * Gives access to a run of a sheet's frames and keeps the sequences that play parts of it.
 * `create` and `addSequence` check ranges up front, and the later lookups and playback rely on
 * those checks. Sequence frames count within the set, set frames within the sheet, both from 1.
 */
#include "platform/sprite/SpriteSet.hpp"

#include <algorithm>
#include <cmath>

#include "platform/log/Logger.hpp"

namespace platform {

namespace {

const Logger& log() {
    static const Logger logger("SpriteSet");
    return logger;
}

}  // namespace

std::shared_ptr<SpriteSet> SpriteSet::create(std::shared_ptr<const SpriteSheet> sheet, int startFrame,
                                             int frameCount) {
    // With 10 frames in the sheet, a start of 8 and a count of 3 just fit (7 + 3 = 10); a count of
    // 4 is refused.
    if (!sheet || startFrame < 1 || frameCount < 1 || startFrame - 1 + frameCount > sheet->frameCount()) {
        log().error("sprite set outside its sheet", {{"sheet", sheet ? sheet->imagePath() : std::string()},
                                                     {"startFrame", startFrame},
                                                     {"frameCount", frameCount},
                                                     {"sheetFrames", sheet ? sheet->frameCount() : 0}});
        return nullptr;
    }
    auto set = std::shared_ptr<SpriteSet>(new SpriteSet());
    set->sheet_ = std::move(sheet);
    set->startFrame_ = startFrame;
    set->frameCount_ = frameCount;
    return set;
}

bool SpriteSet::addSequence(SpriteSequence sequence) {
    const bool inside = sequence.startFrame >= 1 && sequence.frameCount >= 1 &&
                        sequence.startFrame - 1 + sequence.frameCount <= frameCount_;
    // A loop count of 0 passes, as it means endless repeating.
    const bool timed =
        std::isfinite(sequence.durationMs) && sequence.durationMs > 0 && sequence.loopCount >= 0;
    if (!inside || !timed) {
        log().error("sprite sequence refused",
                    {{"name", sequence.name},
                     {"startFrame", sequence.startFrame},
                     {"frameCount", sequence.frameCount},
                     {"durationMs", std::isfinite(sequence.durationMs) ? sequence.durationMs : -1.0},
                     {"loopCount", sequence.loopCount},
                     {"setFrames", frameCount_}});
        return false;
    }
    const std::string name = sequence.name;
    // Replacing assigns into the existing map entry, so a pointer got earlier from `sequence`
    // stays valid and sees the new timing.
    sequences_[name] = std::move(sequence);
    return true;
}

const SpriteSequence* SpriteSet::sequence(const std::string& name) const {
    auto it = sequences_.find(name);
    return it == sequences_.end() ? nullptr : &it->second;
}

const SpriteFrame& SpriteSet::frame(int number) const {
    // The clamp needs an upper bound of at least 1, which `create` guarantees.
    number = std::clamp(number, 1, frameCount_);
    // Frame 7 of a set starting at sheet frame 11 is index 16.
    return sheet_->frames()[static_cast<std::size_t>(startFrame_ - 1 + number - 1)];
}

std::span<const SpriteFrame> SpriteSet::frames() const {
    // The view lasts as long as the sheet object; disposing of the sheet drops its image but not
    // these records.
    return std::span<const SpriteFrame>(sheet_->frames())
        .subspan(static_cast<std::size_t>(startFrame_ - 1), static_cast<std::size_t>(frameCount_));
}

}  // namespace platform
