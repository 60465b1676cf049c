#pragma once

#include <memory>
#include <string>

#include "platform/display/Group.hpp"
#include "platform/display/Image.hpp"
#include "platform/time/Transitions.hpp"
#include "ui/control/ControlContext.hpp"

namespace ui::control {

// An image that turns and scales about its centre by a transition. When a run ends the description's own
// completion runs first; then a looping effect runs again and any other removes itself.
class MyAniEffect : public platform::Group {
  public:
    // `animation` gives the time, the target properties and an optional completion; `loop` repeats it.
    static std::shared_ptr<MyAniEffect> create(const ControlContext& context, const std::string& imagePath,
                                               double x, double y, double w, double h,
                                               platform::TransitionParams animation, bool loop);

    // True starts the animation; false cancels the running one.
    void action(bool start = true);
    const platform::Image& img() const { return *img_; }
    bool isRunning() const { return actionId_.isActive(); }

  private:
    MyAniEffect(platform::Transitions& transitions, platform::TransitionParams animation, bool loop)
        : transitions_(transitions), animation_(std::move(animation)), loop_(loop) {}
    void runEnded();

    platform::Transitions& transitions_;
    platform::TransitionParams animation_;
    bool loop_;
    std::shared_ptr<platform::Image> img_;
    platform::TransitionHandle actionId_;
};

}  // namespace ui::control
