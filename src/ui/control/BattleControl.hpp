#pragma once

#include <array>
#include <functional>
#include <memory>

#include "platform/display/Group.hpp"
#include "platform/time/Timers.hpp"
#include "platform/time/Transitions.hpp"
#include "ui/control/BattleBarLooks.hpp"
#include "ui/control/ControlContext.hpp"
#include "ui/control/MyButton.hpp"

namespace ui::control {

// The battle's playback bar: play and pause, the two speeds and the skip, centred on the bottom edge. It
// slides away 3 s after it came up; a tap on the battlefield toggles it.
class BattleControl : public platform::Group {
  public:
    static constexpr double kWidth = 356, kHeight = 112;
    static constexpr int64_t kSlideMs = 200;
    static constexpr int64_t kAutoHideMs = 3000;
    static constexpr const char* kBackground = "res/image/ui/common/battle_play_bg.png";

    static std::shared_ptr<BattleControl> create(const ControlContext& context);
    ~BattleControl() override;

    void show(bool shown);
    void toggle();
    // Shows, hides, enables and disables the buttons as the replay says.
    void setLooks(const BarLooks& looks);
    // What a tap on a button does; a tap on a hidden button or one showing its disabled image does nothing.
    void onTap(BarButton button, std::function<void()> action);

    MyButton& button(BarButton which) const { return *buttons_[static_cast<std::size_t>(which)]; }
    bool autoHidePending() const { return timer_id_.isActive(); }

  private:
    explicit BattleControl(const ControlContext& context) : context_(context) {}
    void build();
    double shownY() const { return context_.contentHeight() - kHeight; }

    const ControlContext& context_;
    std::array<std::shared_ptr<MyButton>, kBarButtons> buttons_;
    std::array<std::function<void()>, kBarButtons> actions_;
    platform::TransitionHandle t_id;
    platform::TimerHandle timer_id_;
};

}  // namespace ui::control
