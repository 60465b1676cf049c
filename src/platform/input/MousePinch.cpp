#include "platform/input/MousePinch.hpp"

#include <algorithm>
#include <cmath>

#include "platform/loop/EventLoop.hpp"

namespace platform {

namespace {

// Touch ids apart from the mouse's single finger.
constexpr int kFirstFinger = 101;
constexpr int kSecondFinger = 102;
// Fingers never come closer than this, so a long drag down still zooms out smoothly.
constexpr double kMinSpread = 10;

}  // namespace

// The first finger stays up and left of the centre; the second moves along the diagonal through it, at twice
// `spread` from the first. A zoom pivoting where the fingers first touched (the first finger plus half their
// distance on each axis) then pivots on the centre, and the zoom factor follows the spread.
void MousePinch::post(TouchPhase phase, double spread) {
    const Point first{centre_.x - kStartSpread, centre_.y - kStartSpread};
    const double along = spread * std::sqrt(2.0);
    loop_.postTouch(phase, kFirstFinger, first.x, first.y);
    loop_.postTouch(phase, kSecondFinger, first.x + along, first.y + along);
}

void MousePinch::wheel(Point at, double notches) {
    if (dragging_ || notches == 0 || !loop_.stage().multitouch()) return;
    centre_ = at;
    post(TouchPhase::Began, kStartSpread);
    const double spread = kStartSpread * std::pow(kWheelStep, notches);
    post(TouchPhase::Moved, spread);
    post(TouchPhase::Cancelled, spread);
}

bool MousePinch::beginDrag(Point at) {
    if (dragging_) return true;
    if (!loop_.stage().multitouch()) return false;
    dragging_ = true;
    centre_ = at;
    spread_ = kStartSpread;
    post(TouchPhase::Began, spread_);
    return true;
}

void MousePinch::dragTo(Point at) {
    if (!dragging_) return;
    spread_ = std::max(kMinSpread, kStartSpread + (centre_.y - at.y));
    post(TouchPhase::Moved, spread_);
}

void MousePinch::endDrag() {
    if (!dragging_) return;
    dragging_ = false;
    post(TouchPhase::Cancelled, spread_);
}

}  // namespace platform
