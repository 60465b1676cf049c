#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "platform/display/Group.hpp"
#include "platform/input/TouchEvent.hpp"
#include "platform/loop/Lifetime.hpp"

namespace platform {

// The root of the display tree and the delivery of touches and taps to it: the top-most object under the
// finger gets the event first, and it passes downwards until a listener consumes it.
class Stage {
  public:
    static constexpr double kTapSlop = 10;        // logical pixels a tap may move
    static constexpr int64_t kDoubleTapMs = 300;  // interval that makes a second tap count as a double tap

    Stage(double contentWidth, double contentHeight);

    Group& root() { return *root_; }
    const std::shared_ptr<Group>& rootPtr() const { return root_; }
    double contentWidth() const { return width_; }
    double contentHeight() const { return height_; }
    void setContentSize(double width, double height);

    // All later events of the touch (or of every touch, without an id) go to this object alone.
    void setFocus(const std::shared_ptr<DisplayObject>& object, std::optional<int> touchId = std::nullopt);
    void releaseFocus(std::optional<int> touchId = std::nullopt);
    void setMultitouch(bool enabled);
    bool multitouch() const { return multitouch_; }

    void touch(TouchPhase phase, int id, double x, double y, int64_t timeMs);

    // The life code runs under now; a touch or tap runs under the life of the object it is delivered to.
    LifeScopes& lifetimes() { return lifetimes_; }

    // Objects under a point of the stage, top-most first: leaves, then the groups that hold them.
    std::vector<std::shared_ptr<DisplayObject>> hitTest(Point stagePoint) const;

  private:
    struct Gesture {
        Point start;
        int64_t startMs = 0;
        bool moved = false;
    };
    bool deliverToFocus(const TouchEvent& event);
    // Delivers an event to one object under its screen's life; an object of a screen that has gone consumes
    // it unheard.
    template <class Dispatch>
    bool deliverTo(DisplayObject& object, const Dispatch& dispatch);
    void deliverTap(Point at, int64_t timeMs, const std::vector<std::shared_ptr<DisplayObject>>& hits);

    std::shared_ptr<Group> root_;
    double width_, height_;
    bool multitouch_ = false;
    std::weak_ptr<DisplayObject> globalFocus_;
    std::map<int, std::weak_ptr<DisplayObject>> touchFocus_;
    std::map<int, Gesture> gestures_;
    std::optional<Point> lastTapAt_;
    int64_t lastTapMs_ = 0;
    int tapCount_ = 0;
    LifeScopes lifetimes_;
};

}  // namespace platform
