#include "ui/control/CheckBox.hpp"

namespace ui::control {

std::shared_ptr<CheckBox> CheckBox::create(const ControlContext& context,
                                           const std::optional<std::string>& text, double textSize,
                                           std::optional<cls::utils::Rgb> color, std::function<void()> onTap,
                                           bool passThrough) {
    auto box = std::shared_ptr<CheckBox>(new CheckBox());
    box->btn_ = box->add(MyButton::create(context, MyButtonType::CHECKBOX));
    box->btn_->addTapListener([onTap = std::move(onTap), passThrough](const platform::TapEvent&) {
        if (onTap) onTap();
        return !passThrough;
    });
    if (text)
        box->label_ =
            box->add(context.labels.create({.text = *text, .x = kLabelX, .size = textSize, .color = color}));
    return box;
}

}  // namespace ui::control
