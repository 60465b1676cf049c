#pragma once

#include <cstdint>
#include <memory>

#include "platform/display/Geometry.hpp"

namespace platform {

class DisplayObject;

enum class TouchPhase { Began, Moved, Ended, Cancelled };

struct TouchEvent {
    TouchPhase phase = TouchPhase::Began;
    int id = 0;  // one id per finger for the whole gesture
    double x = 0, y = 0;
    double xStart = 0, yStart = 0;
    int64_t timeMs = 0;
    std::weak_ptr<DisplayObject> target;  // the object whose listener receives the event
};

struct TapEvent {
    double x = 0, y = 0;
    int numTaps = 1;
    std::weak_ptr<DisplayObject> target;
};

}  // namespace platform
