/*
 * Creates an image at its unscaled size, applies the scale to it and hands the piece over to the
 * group.
 */
#include "ui/control/FramePiece.hpp"

namespace ui::control {

void addFramePiece(platform::Group& group, const cls::utils::ImageEx& images, const std::string& path,
                   double x, double y, double width, double height, double xScale, double yScale) {
    auto image = images.newImage(path, x, y, width, height);
    image->setScale(xScale, yScale);
    group.insert(image);
}

}  // namespace ui::control
