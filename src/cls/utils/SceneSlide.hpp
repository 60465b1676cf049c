#pragma once

#include <functional>
#include <memory>

#include "platform/display/DisplayObject.hpp"
#include "platform/time/Transitions.hpp"

namespace cls::utils {

// The slide decorator of screens: in from the right edge, out to the left.
class SceneSlide {
  public:
    static constexpr int64_t kSlideMs = 200;

    SceneSlide(platform::Transitions& transitions, double contentWidth)
        : transitions_(transitions), contentWidth_(contentWidth) {}

    // Jumps to x = content width and slides to x = 0.
    void slideIn(const std::shared_ptr<platform::DisplayObject>& object) const;
    // Slides to x = -content width, then runs `onComplete` (by default, removes the object).
    void slideOut(const std::shared_ptr<platform::DisplayObject>& object,
                  std::function<void()> onComplete = {}) const;

  private:
    platform::Transitions& transitions_;
    double contentWidth_;
};

}  // namespace cls::utils
