#pragma once

#include <functional>
#include <memory>
#include <string>

#include "cls/utils/MyLabel.hpp"
#include "platform/db/SqlTypes.hpp"
#include "platform/display/Group.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Shapes.hpp"
#include "platform/time/Timers.hpp"
#include "ui/control/ControlContext.hpp"
#include "ui/control/MyButton.hpp"

namespace ui {

// A tutorial step's message box, drawn about its origin: a screen-wide touch shield, the frame that grows
// with the text around y 60 with its speech point, the race's advisor, the text, the next button (inert for
// its first 300 ms) and the close button.
class TutorialMsgBox : public platform::Group {
  public:
    static constexpr double kFrameWidth = 465;
    static constexpr double kTextX = 15, kTextWidth = 415, kTextSize = 22, kTextTop = 27;
    static constexpr double kEdgeHeight = 16, kMinMiddle = 88, kMiddleExtra = 56;
    static constexpr double kNextBottom = 10, kCloseRaise = 0.3;
    static constexpr double kShieldAlpha = 0.01;
    static constexpr int64_t kNextInertMs = 300;
    static constexpr platform::Rect kPoint{-20, 52, 24, 16};
    static constexpr platform::Size kPortrait{280, 240};

    struct Actions {
        std::function<void()> next;
        std::function<void()> close;
    };

    // `last`: the step ends its line, so the next button reads "COMPLETE".
    static std::shared_ptr<TutorialMsgBox> create(const control::ControlContext& context,
                                                  const platform::Row& step, int raceId, bool last,
                                                  Actions actions);
    ~TutorialMsgBox() override;

    bool last() const { return last_; }
    control::MyButton* nextButton() const { return next_.get(); }
    control::MyButton* closeButton() const { return close_.get(); }
    const cls::utils::Label* text() const { return text_.get(); }
    // The frame's top and bottom in the box's coordinates.
    double frameTop() const { return frameTop_; }
    double frameBottom() const { return frameBottom_; }

  private:
    explicit TutorialMsgBox(const control::ControlContext& context) : context_(context) {}
    void build(const platform::Row& step, int raceId);
    void addFrame(double middle);
    void armNext();

    const control::ControlContext& context_;
    Actions actions_;
    bool last_ = false;
    double frameTop_ = 0, frameBottom_ = 0;
    std::shared_ptr<cls::utils::Label> text_;
    std::shared_ptr<control::MyButton> next_, close_;
    platform::TimerHandle arming_;
};

}  // namespace ui
