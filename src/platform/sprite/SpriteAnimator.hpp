#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace platform {

class Clock;
class FrameListeners;
class Sprite;

// Moves playing sprites on by the loop's clock, once per frame, as one per-frame listener, and asks for the
// next frame for each (the loop keeps the frame rate only for those that could show) and for one at the end
// of each run. Sprites hold it weakly; it must not outlive the frame listeners it was registered with.
class SpriteAnimator {
  public:
    SpriteAnimator(const Clock& clock, FrameListeners& frames);
    ~SpriteAnimator();
    SpriteAnimator(const SpriteAnimator&) = delete;
    SpriteAnimator& operator=(const SpriteAnimator&) = delete;

    int64_t nowMs() const;
    std::size_t activeCount() const { return active_.size(); }

  private:
    friend class Sprite;
    void add(const std::shared_ptr<Sprite>& sprite);
    void update(int64_t nowMs);

    const Clock& clock_;
    FrameListeners& frames_;
    int listenerId_ = 0;
    std::vector<std::weak_ptr<Sprite>> active_;
};

}  // namespace platform
