#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "cls/utils/MyLabel.hpp"
#include "platform/display/Group.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Shapes.hpp"
#include "ui/control/ControlContext.hpp"
#include "ui/control/MyButton.hpp"

namespace ui::control {

// The notice badge of the HUD's buttons: "ingame_mail_bg" (50 x 36) a quarter beyond the top right corner of
// a button whose right edge is given, with its text centred on it.
struct CornerBadge {
    static constexpr double kWidth = 50, kHeight = 36, kTextSize = 25;
    std::shared_ptr<platform::Image> bg;
    std::shared_ptr<cls::utils::Label> text;
};
CornerBadge addCornerBadge(const ControlContext& context, platform::Group& button, double rightEdge,
                           const std::string& text);

// A skin button of the HUD that only reacts to taps: a transparent cover takes its touches, so it shows no
// pressed look and plays no click sound. It can carry a notice badge on its top right corner.
class CommUIButton : public platform::Group {
  public:
    static constexpr double kCoverAlpha = 0.01;

    static std::shared_ptr<CommUIButton> create(const ControlContext& context, MyButtonType kind,
                                                std::function<void()> onTap);
    // The images a button of the kind is built with; the notice badge comes only with a notice.
    static std::vector<std::string> pictures(MyButtonType kind) { return MyButton::pictures(kind); }

    void addNotice(const std::string& text);
    bool getHaveNotice() const { return static_cast<bool>(notice_.text); }
    void removeNotice();
    void updateNotice(const std::string& text);

    const MyButton& button() const { return *button_; }
    const cls::utils::Label* noticeText() const { return notice_.text.get(); }

  private:
    explicit CommUIButton(const ControlContext& context) : context_(context) {}

    const ControlContext& context_;
    std::shared_ptr<MyButton> button_;
    CornerBadge notice_;
};

}  // namespace ui::control
