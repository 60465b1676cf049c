#include "platform/sprite/SpriteAnimator.hpp"

#include <algorithm>

#include "platform/sprite/Sprite.hpp"
#include "platform/time/Clock.hpp"
#include "platform/time/FrameListeners.hpp"

namespace platform {

SpriteAnimator::SpriteAnimator(const Clock& clock, FrameListeners& frames) : clock_(clock), frames_(frames) {
    listenerId_ = frames_.add([this](int64_t now) { update(now); });
}

SpriteAnimator::~SpriteAnimator() {
    frames_.remove(listenerId_);
}

int64_t SpriteAnimator::nowMs() const {
    return clock_.nowMs();
}

void SpriteAnimator::add(const std::shared_ptr<Sprite>& sprite) {
    const bool known =
        std::any_of(active_.begin(), active_.end(), [&](const auto& w) { return w.lock() == sprite; });
    if (!known) active_.push_back(sprite);
}

void SpriteAnimator::update(int64_t nowMs) {
    // End handlers may play, pause or remove any sprite, this one included.
    const auto snapshot = active_;
    for (const auto& weak : snapshot)
        if (auto sprite = weak.lock(); sprite && !sprite->isRemoved()) sprite->advance(nowMs);
    std::erase_if(active_, [](const auto& weak) {
        auto sprite = weak.lock();
        return !sprite || sprite->isRemoved() || !sprite->isPlaying();
    });
    // A sprite that cannot be seen keeps its time but asks for no frame, only for one at the end of its run.
    for (const auto& weak : active_) {
        const auto sprite = weak.lock();
        frames_.requestFrameFor(sprite);
        if (const auto end = sprite->endMs()) frames_.requestFrameBy(*end);
    }
}

}  // namespace platform
