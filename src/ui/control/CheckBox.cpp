#include "ui/control/CheckBox.hpp"

namespace ui::control {

std::shared_ptr<CheckBox> CheckBox::create(const ControlContext& context,
                                           const std::optional<std::string>& text, double textSize,
                                           std::optional<cls::utils::Rgb> color, std::function<void()> onTap,
                                           bool passThrough) {
    auto box = std::shared_ptr<CheckBox>(new CheckBox());
    // The group's origin is the box's centre; the label starts kLabelX to its right, centred on the same line.
    box->btn_ = box->add(MyButton::create(context, MyButtonType::CHECKBOX));
    box->btn_->setPosition(-box->btn_->buttonWidth() / 2, -box->btn_->buttonHeight() / 2);
    box->btn_->addTapListener([onTap = std::move(onTap), passThrough](const platform::TapEvent&) {
        if (onTap) onTap();
        return !passThrough;
    });
    if (text) {
        box->label_ =
            box->add(context.labels.create({.text = *text, .x = kLabelX, .size = textSize, .color = color}));
        box->label_->setY(-box->label_->height() / 2);
    }
    return box;
}

}  // namespace ui::control
