#pragma once

#include <memory>
#include <optional>
#include <string>

#include "cls/utils/MyLabel.hpp"
#include "platform/display/Group.hpp"
#include "platform/display/Image.hpp"
#include "ui/control/ControlContext.hpp"

namespace ui::control {

// A gauge: a bar image as long as value / maximum × the full width (never zero, never clamped above the
// full width), with the value rounded down on a right-aligned label near the full width's end.
class MyGage : public platform::Group {
  public:
    static constexpr double kMinimumValue = 0.01;
    static constexpr double kLabelSize = 22;
    static constexpr double kLabelRightInset = 5;
    static constexpr double kLabelDrop = 1;

    struct Params {
        double value = 0;
        double maxValue = 0;
        double maxWidth = 0;
        double maxHeight = 0;
        // "yellow", "green", "violet", "red" or "greenheight" (the green bar).
        std::string color = "red";
        std::optional<cls::utils::Rgb> textColor;
        bool bLabel = true;
    };

    static std::shared_ptr<MyGage> create(const ControlContext& context, const Params& params);
    static std::string barImage(const std::string& color);

    // A new value and, when given, a new maximum.
    void update(double value, std::optional<double> max = std::nullopt);

    double value() const { return value_; }
    double maxValue() const { return params_.maxValue; }
    const platform::Image& gage() const { return *gage_; }
    const cls::utils::Label* label() const { return label_.get(); }

  private:
    explicit MyGage(Params params) : params_(std::move(params)) {}

    Params params_;
    double value_ = 0;
    std::shared_ptr<platform::Image> gage_;
    std::shared_ptr<cls::utils::Label> label_;
};

}  // namespace ui::control
