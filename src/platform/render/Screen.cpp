/*
 * Fits the logical screen into an output with one scale and a centring offset, and picks the
 * content settings for a device model.
 */
#include "platform/render/Screen.hpp"

#include <algorithm>
#include <cmath>

namespace platform {

std::string ContentConfig::imageSuffixAt(double outputScale) const {
    if (imageSuffix.empty() || outputScale < imageSuffixScale) return "";
    return imageSuffix;
}

ContentConfig selectContent(std::string_view modelName) {
    if (modelName.starts_with("iPad")) return {{1331.2, 998.4}, "@2", 1.01};
    return {};
}

Screen::Screen(Size logical, Size output) : logical_(logical), output_(output) {
    // The smaller ratio fits both ways: 960 x 640 on 1920 x 1080 gives 1.6875, so 1620 pixels
    // across and bars of 150. An empty size keeps scale 1, so toLogical never divides by zero.
    if (logical_.width > 0 && logical_.height > 0 && output_.width > 0 && output_.height > 0)
        scale_ = std::min(output_.width / logical_.width, output_.height / logical_.height);
    const double width = logical_.width * scale_, height = logical_.height * scale_;
    viewport_ = {std::round((output_.width - width) / 2), std::round((output_.height - height) / 2), width,
                 height};
    transform_ = Affine::translation(viewport_.x, viewport_.y) * Affine::scale(scale_, scale_);
}

Point Screen::toLogical(Point output) const {
    return {(output.x - viewport_.x) / scale_, (output.y - viewport_.y) / scale_};
}

}  // namespace platform
