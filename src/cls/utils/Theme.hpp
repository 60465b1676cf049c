#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/widget/SliderTheme.hpp"

// The client's widget theme: images, sizes and fonts of the platform's buttons, sliders and picker wheels.
namespace cls::utils::theme {

inline constexpr std::string_view kImageRoot = "res/image/ui/";

struct ButtonStyle {
    std::string name;  // "button" for the plain style
    std::string defaultImage, overImage;
    double width = 0, height = 0;
    std::string font;
    double fontSize = 0;
    int labelColorDefault = 0, labelColorOver = 0;  // grey levels
    bool emboss = true;
};

struct SliderStyle {
    double width = 220, height = 10;
    std::string background = "res/image/ui/common/slider_bg.png";
    std::string fill = "res/image/ui/ingame/ingame_gage_green.png";
    double fillWidth = 2, leftWidth = 0;
    std::string handle = "res/image/ui/common/conveyance_pointer.png";
    double handleWidth = 28, handleHeight = 41;
};

struct PickerWheelStyle {
    double width = 296;
    std::string mask = "res/image/ui/pickerWheel/wheelmask.png";
    std::string overlay = "res/image/ui/pickerWheel/overlay.png";
    double overlayWidth = 320, overlayHeight = 222;
    std::string background = "res/image/ui/pickerWheel/bg.png";
    double backgroundWidth = 1, backgroundHeight = 222;
    std::string separator = "res/image/ui/pickerWheel/separator.png";
    double separatorWidth = 8, separatorHeight = 1;
    std::string font = "HelveticaNeue-Bold";
    double fontSize = 22;
};

// Every button style, the plain "button" first.
const std::vector<ButtonStyle>& buttonStyles();
std::optional<ButtonStyle> buttonStyle(std::string_view name);
inline const SliderStyle kSlider{};
inline const PickerWheelStyle kPickerWheel{};
// The slider style as the platform's slider takes it.
platform::SliderTheme sliderTheme();

}  // namespace cls::utils::theme
