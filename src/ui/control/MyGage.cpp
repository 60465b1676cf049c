/*
 * Draws a value as a bar stretched in proportion to a maximum, with an optional number on top,
 * both refreshed by the same update.
 */
#include "ui/control/MyGage.hpp"

#include <algorithm>
#include <cmath>

#include "cls/utils/NumberText.hpp"

namespace ui::control {

std::string MyGage::barImage(const std::string& color) {
    return "res/image/ui/ingame/ingame_gage_" + (color == "greenheight" ? std::string("green") : color) +
           ".png";
}

std::shared_ptr<MyGage> MyGage::create(const ControlContext& context, const Params& params) {
    auto gauge = std::shared_ptr<MyGage>(new MyGage(params));
    gauge->gage_ =
        gauge->add(context.images.newImage(barImage(params.color), 0, 0, params.maxWidth, params.maxHeight));
    if (params.bLabel)
        gauge->label_ = gauge->add(context.labels.create({.x = params.maxWidth - kLabelRightInset,
                                                          .size = kLabelSize,
                                                          .color = params.textColor,
                                                          .align = cls::utils::Align::Right}));
    // Runs after the optional label is added, so one call sets the first bar width, the text and
    // the label's height on the bar.
    gauge->update(params.value, params.maxValue);
    return gauge;
}

void MyGage::update(double value, std::optional<double> max) {
    if (max) params_.maxValue = *max;
    // Zero and negative values become 0.01, which the label still shows as 0. A value of 30 with
    // maximum 120 and full width 200 gives a bar 50 wide.
    value_ = std::max(value, kMinimumValue);
    // A maximum of 0 or less has no share to show: the bar stays at its smallest.
    const double width = params_.maxValue > 0 ? value_ / params_.maxValue * params_.maxWidth : kMinimumValue;
    gage_->setSize(width, params_.maxHeight);
    if (!label_) return;
    label_->update(cls::utils::numberText(std::floor(value_)));
    // Centred from the label's height as it is after the new text is set.
    label_->setY((params_.maxHeight - label_->height()) / 2 + kLabelDrop);
}

}  // namespace ui::control
