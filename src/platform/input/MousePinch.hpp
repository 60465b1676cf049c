#pragma once

#include "platform/display/Geometry.hpp"
#include "platform/input/TouchEvent.hpp"

namespace platform {

class EventLoop;

// The desktop's stand-in for a two-finger pinch: a wheel step, or a drag with Ctrl held, moves two touches
// apart or together about a centre, so whatever zooms on a pinch zooms under the mouse. Only while the stage
// takes several touches (a screen that cannot pinch gets none), and the fingers lift as cancelled, so a pinch
// never taps what lies under them.
class MousePinch {
  public:
    // Each wheel notch spreads (or closes) the fingers by this factor.
    static constexpr double kWheelStep = 1.1;
    // Half the distance between the fingers when a pinch begins.
    static constexpr double kStartSpread = 100;

    explicit MousePinch(EventLoop& loop) : loop_(loop) {}

    // One complete pinch about `at`: positive notches zoom in, negative ones out.
    void wheel(Point at, double notches);
    // A Ctrl+drag: fingers down about where the button went down, moving up spreads them, down closes them.
    // False, and no fingers, while the stage takes one touch at a time.
    bool beginDrag(Point at);
    void dragTo(Point at);
    void endDrag();
    bool dragging() const { return dragging_; }

  private:
    void post(TouchPhase phase, double spread);

    EventLoop& loop_;
    Point centre_{};
    double spread_ = kStartSpread;
    bool dragging_ = false;
};

}  // namespace platform
