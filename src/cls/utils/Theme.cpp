/*
 * Builds the table of button styles once and answers lookups from it, and converts the slider
 * style to the platform's type. makeStyles lists the plain button and then three families that
 * share sizes, which styled fills in from a name. The name is both the lookup key and the image
 * folder, so renaming a style also changes the paths of its images.
 */
#include "cls/utils/Theme.hpp"

namespace cls::utils::theme {

namespace {

ButtonStyle styled(const std::string& name, double width, double height, double fontSize) {
    const std::string folder = std::string(kImageRoot) + "button/" + name + "/";
    // The emboss field isn't named here and keeps its default, true.
    return {.name = name,
            .defaultImage = folder + "default.png",
            .overImage = folder + "over.png",
            .width = width,
            .height = height,
            .font = "HelveticaNeue-Bold",
            .fontSize = fontSize,
            .labelColorDefault = 255,
            .labelColorOver = 255};
}

std::vector<ButtonStyle> makeStyles() {
    std::vector<ButtonStyle> styles{{.name = "button",
                                     .defaultImage = std::string(kImageRoot) + "button/default.png",
                                     .overImage = std::string(kImageRoot) + "button/over.png",
                                     .width = 278,
                                     .height = 46,
                                     .font = "Helvetica-Bold",
                                     .fontSize = 20,
                                     .labelColorDefault = 0,
                                     .labelColorOver = 255}};
    for (const char* name : {"blue1Small", "blue2Small", "blackSmall", "redSmall", "backSmall"})
        styles.push_back(styled(name, 60, 30, 12));
    for (const char* name : {"blue1Large", "blue2Large", "blackLarge", "redLarge", "backLarge"})
        styles.push_back(styled(name, 90, 30, 12));
    for (const char* name : {"sheetGreen", "sheetRed", "sheetBlack", "sheetYellow"})
        styles.push_back(styled(name, 278, 46, 20));
    return styles;
}

}  // namespace

const std::vector<ButtonStyle>& buttonStyles() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const std::vector<ButtonStyle> styles = makeStyles();
    return styles;
}

// Returns a copy, so changing it leaves the table as it is. Names must match exactly, including
// case; an unknown one gives no value.
std::optional<ButtonStyle> buttonStyle(std::string_view name) {
    for (const auto& style : buttonStyles())
        if (style.name == name) return style;
    return std::nullopt;
}

platform::SliderTheme sliderTheme() {
    const SliderStyle& s = kSlider;
    // The values are matched by position, so their order must follow the fields of SliderTheme.
    return {s.width,     s.height,    s.background, s.fill,
            s.fillWidth, s.leftWidth, s.handle,     {s.handleWidth, s.handleHeight}};
}

}  // namespace cls::utils::theme
