#pragma once

#include <string>

#include "cls/utils/ImageEx.hpp"
#include "platform/display/Group.hpp"

namespace ui::control {

// Adds one piece of an image frame: its top-left corner at (x, y), mirrored away from there by a negative
// scale.
void addFramePiece(platform::Group& group, const cls::utils::ImageEx& images, const std::string& path,
                   double x, double y, double width, double height, double xScale = 1, double yScale = 1);

}  // namespace ui::control
