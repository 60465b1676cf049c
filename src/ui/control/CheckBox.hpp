#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "cls/utils/MyLabel.hpp"
#include "platform/display/Group.hpp"
#include "ui/control/ControlContext.hpp"
#include "ui/control/MyButton.hpp"

namespace ui::control {

// A tick box with an optional label on its right. It never changes its own state: the screen ticks it.
class CheckBox : public platform::Group {
  public:
    static constexpr double kLabelX = 36;

    // The tap runs `onTap` and is swallowed; with `passThrough` it also goes on to what lies below.
    static std::shared_ptr<CheckBox> create(const ControlContext& context,
                                            const std::optional<std::string>& text, double textSize,
                                            std::optional<cls::utils::Rgb> color = std::nullopt,
                                            std::function<void()> onTap = {}, bool passThrough = false);

    void setActivity(bool ticked) { btn_->setActivity(ticked); }
    bool getActivity() const { return btn_->isActivity(); }
    MyButton& btn() const { return *btn_; }
    const cls::utils::Label* label() const { return label_.get(); }

  private:
    CheckBox() = default;
    std::shared_ptr<MyButton> btn_;
    std::shared_ptr<cls::utils::Label> label_;
};

}  // namespace ui::control
