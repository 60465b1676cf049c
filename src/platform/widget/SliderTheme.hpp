#pragma once

#include <string>

#include "platform/display/Geometry.hpp"

namespace platform {

// The look of a slider, filled in by the client from its own widget theme. Paths are resource paths.
struct SliderTheme {
    double width = 220;  // the track's size when a slider gives none of its own
    double height = 10;
    std::string background;  // the track
    std::string fill;        // the part of the track left of the handle
    double fillWidth = 2;    // the fill's least width
    double leftWidth = 0;    // where the fill starts, from the track's left edge
    std::string handle;
    Size handleSize{28, 41};
};

}  // namespace platform
