#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/display/DisplayObject.hpp"
#include "platform/time/Easing.hpp"

namespace platform {

class Clock;

// Target values of a transition; absent ones are left alone. A params with no values serves as a delay.
struct TransitionParams {
    int64_t timeMs = 500;
    int64_t delayMs = 0;
    Easing easing = easing::linear;
    std::optional<double> alpha, x, y, xScale, yScale, rotation;
    std::function<void()> onComplete;
};

class TransitionHandle {
  public:
    struct State;
    TransitionHandle() = default;
    explicit TransitionHandle(std::weak_ptr<State> state) : state_(std::move(state)) {}
    // A cancelled transition never calls its on-complete.
    void cancel();
    void pause();
    void resume();
    bool isActive() const;

  private:
    std::weak_ptr<State> state_;
};

// Property animations of display objects, driven by the loop's clock. Several may run on one object at once.
class Transitions {
  public:
    explicit Transitions(const Clock& clock) : clock_(clock) {}
    TransitionHandle to(const std::shared_ptr<DisplayObject>& object, TransitionParams params);
    // Sets the object to the params's values at once and animates back to the values it had.
    TransitionHandle from(const std::shared_ptr<DisplayObject>& object, TransitionParams params);
    // A timed call with no object, for sequencing.
    TransitionHandle delay(int64_t ms, std::function<void()> onComplete);
    void cancelFor(const DisplayObject* object);
    void cancelAll();
    void update();
    std::size_t activeCount() const { return running_.size(); }
    // Whether a change of the object could show; `setsAlpha` says the change sets its transparency.
    using ShowCheck = std::function<bool(const DisplayObject& object, bool setsAlpha)>;
    // When the next update is due: now, to keep the frame rate, while a transition changes an object whose
    // change could show; else at the start of one still waiting out its delay, at the end of a delay or of a
    // transition whose object does not show (its values then jump, its completion comes on time); none while
    // all are paused.
    std::optional<int64_t> nextUpdateMs(const ShowCheck& shows) const;

  private:
    const Clock& clock_;
    std::vector<std::shared_ptr<TransitionHandle::State>> running_;
};

}  // namespace platform
