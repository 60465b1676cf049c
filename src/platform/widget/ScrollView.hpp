#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/display/Group.hpp"
#include "platform/input/TouchEvent.hpp"
#include "platform/widget/ScrollAxis.hpp"

namespace platform {

class EventLoop;
class Shape;
class ScrollView;

// What a scroll view reports: "press" when a touch begins on it, "began" when that touch starts to drag
// the content, "moved" for each move of the drag, "ended" when the touch is lifted.
struct ScrollEvent {
    std::string phase;
    double x = 0, y = 0;  // the touch, on the stage
    double xStart = 0, yStart = 0;
    std::weak_ptr<ScrollView> target;
};

using ScrollListener = std::function<void(const ScrollEvent&)>;

struct ScrollViewOptions {
    double width = 0;  // the viewport
    double height = 0;
    // The content's size; absent, the extent of what the content holds.
    std::optional<double> scrollWidth, scrollHeight;
    bool horizontalScrollDisabled = false;
    bool verticalScrollDisabled = false;
    double friction = 0.972;  // share of the speed kept per 1/60 s once released
    ScrollListener listener;
    // Runs whenever the content has moved: dragged, carried on by its momentum or scrolled to a position.
    std::function<void()> moved;
};

// A viewport onto a content group that the player drags, flicks (momentum slowed by friction) and pulls
// beyond its ends (it bounces back). The viewport is the group's mask. A touch that does not move reaches
// the content as a tap; content objects that take touches themselves hand a drag over with `takeFocus`.
// Objects to scroll go into `content()`. It must not outlive its loop.
class ScrollView : public Group {
  public:
    static std::shared_ptr<ScrollView> create(EventLoop& loop, ScrollViewOptions options);

    Group& content() { return *content_; }
    void setScrollSize(std::optional<double> width, std::optional<double> height);
    Size scrollSize() const;
    // The content's offset: (0, 0) at its start, negative once scrolled towards its end.
    Point contentPosition() const { return {content_->x(), content_->y()}; }
    // Scrolls the enabled axes to the given offsets, kept inside the content, at once or over `timeMs`;
    // `onComplete` runs when it gets there (not when a touch interrupts it).
    void scrollToPosition(std::optional<double> x, std::optional<double> y, int64_t timeMs = 0,
                          std::function<void()> onComplete = {});
    void scrollToTop(int64_t timeMs = 0, std::function<void()> onComplete = {});
    void scrollToBottom(int64_t timeMs = 0, std::function<void()> onComplete = {});
    // Called by a content object that consumed a touch: the view takes the touch over and drags from it.
    void takeFocus(const TouchEvent& event);
    bool isDragging() const { return dragging_; }
    bool isMoving() const { return xMotion_.isMoving() || yMotion_.isMoving(); }

  private:
    struct Sample {
        int64_t timeMs;
        Point at;
    };

    ScrollView(EventLoop& loop, ScrollViewOptions options);
    bool onTouch(const TouchEvent& event);
    void press(const TouchEvent& event);
    void drag(const TouchEvent& event);
    void release(const TouchEvent& event);
    void emit(const char* phase, const TouchEvent& event);
    Point velocity() const;
    AxisRange xRange() const;
    AxisRange yRange() const;
    void stopMotion();
    void startTicking();
    void contentMoved() const;
    bool tick(int64_t nowMs);

    EventLoop& loop_;
    ScrollViewOptions options_;
    std::shared_ptr<Shape> catcher_;
    std::shared_ptr<Group> content_;
    bool pressed_ = false;
    bool dragging_ = false;
    Point pressAt_;   // the touch where it began, in the view's coordinates
    Point rawStart_;  // the content's offset at the press, before the rubber band
    std::deque<Sample> samples_;
    AxisMotion xMotion_, yMotion_;
    std::function<void()> onArrival_;
    bool ticking_ = false;
    int64_t lastTickMs_ = 0;
};

}  // namespace platform
