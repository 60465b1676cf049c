#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/DisplayObject.hpp"
#include "platform/sprite/SheetModule.hpp"

namespace platform {

class SpriteAnimator;
class Sprite;

// Raised by a sprite: name "sprite", phase "end" once a run of its sequence is over.
struct SpriteEvent {
    std::string name = "sprite";
    std::string phase;
    std::weak_ptr<Sprite> target;
};

using SpriteListener = std::function<void(const SpriteEvent&)>;

// Shows the animations of one sheet, frame by frame. Its origin is its reference point: each frame's
// untrimmed source frame is centred at (-xReference, -yReference) of the animation, the trimmed drawing at
// its offset inside, so scaling and mirroring (a negative scale) act about the origin. Its bounds are the
// current frame's source frame.
class Sprite : public DisplayObject {
  public:
    // Starts on `animation` (shown at its first frame, not playing) when one is named.
    static std::shared_ptr<Sprite> create(std::shared_ptr<const SheetLoadResult> sheet,
                                          std::weak_ptr<SpriteAnimator> animator,
                                          const std::string& animation = {});

    // Plays the named animation from its first frame; an unknown name is logged and changes nothing.
    void play(const std::string& animation);
    // Plays the current animation: a paused run resumes, an ended run starts again from frame 1, otherwise
    // it plays on from the frame shown.
    void play();
    // Shows the first frame of the named animation without playing it.
    void prepare(const std::string& animation);
    void pause();
    void resume();
    // Jumps to a frame (from 1, clamped) of the current animation; a playing run goes on from there.
    void setFrame(int frame);

    int currentFrame() const { return frame_; }
    int numFrames() const;
    const std::string& animation() const { return animation_; }
    bool isPlaying() const { return state_ == State::Playing; }
    bool isPaused() const { return state_ == State::Paused; }
    // Playback speed: 2 plays twice as fast. Values that are not positive and finite are ignored.
    double timeScale() const { return timeScale_; }
    void setTimeScale(double scale);

    ListenerId addSpriteListener(SpriteListener listener);
    void removeSpriteListener(ListenerId id);

    Rect localBounds() const override;
    // The trimmed drawing of the frame shown.
    std::optional<Rect> drawnBounds() const override;
    void draw(Renderer& renderer, const DrawState& state) const override;
    void markRemoved() override;

  private:
    friend class SpriteAnimator;
    enum class State { Idle, Playing, Paused, Ended };
    struct Listener {
        ListenerId id;
        SpriteListener fn;
    };

    Sprite() = default;
    bool select(const std::string& animation);
    void start(double elapsedMs);
    void catchUp();
    void advance(int64_t nowMs);
    // When, on the animator's clock, a playing run with a last loop ends; none for one that loops for ever.
    std::optional<int64_t> endMs() const;
    void raiseEnd();
    const SpriteFrame* shownFrame() const;
    int64_t nowMs() const;

    std::shared_ptr<const SheetLoadResult> sheet_;
    std::weak_ptr<SpriteAnimator> animator_;
    std::string animation_;
    const SpriteSetInfo* info_ = nullptr;
    const SpriteSequence* sequence_ = nullptr;
    State state_ = State::Idle;
    int frame_ = 1;
    double elapsedMs_ = 0;
    int64_t lastMs_ = 0;
    double timeScale_ = 1;
    std::vector<Listener> listeners_;
    ListenerId nextListenerId_ = 1;
};

}  // namespace platform
