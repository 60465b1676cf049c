#pragma once

#include <string>

#include "platform/display/Geometry.hpp"

namespace platform {

// One frame of playback in a sheet: a drawing of the sheet image and where it sits in its untrimmed source
// frame.
struct SpriteFrame {
    std::string name;
    Point spriteColorRect;  // position of the trimmed drawing inside the source frame
    Rect textureRect;       // the drawing in the sheet image, in its pixels
    Size spriteSourceSize;  // the untrimmed source frame
    bool spriteTrimmed = false;

    // The drawing's rectangle in source-frame coordinates; an untrimmed drawing covers the frame from its
    // top left.
    Rect placeInSource() const {
        const Point at = spriteTrimmed ? spriteColorRect : Point{};
        return {at.x, at.y, textureRect.width, textureRect.height};
    }
};

}  // namespace platform
