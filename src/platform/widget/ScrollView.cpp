/*
 * Turns touches and scroll requests into positions of the content group. A press stops any motion
 * and takes the stage's focus, moves beyond the tap slop drag the content through the rubber band,
 * and the lift hands the measured speed to the two axis motions. Those motions, timed scrolls
 * included, are advanced by a single frame listener that stays while something moves. The ranges
 * are worked out from the current scroll size at each use, so they follow content that grows or
 * shrinks.
 */
#include "platform/widget/ScrollView.hpp"

#include <algorithm>
#include <cmath>

#include "platform/display/Shapes.hpp"
#include "platform/loop/EventLoop.hpp"

namespace platform {

namespace {

constexpr int64_t kVelocityWindowMs = 100;  // the part of a drag whose speed carries on after release
constexpr int64_t kLongestStepMs = 100;     // a stalled frame does not fling the content far away

}  // namespace

ScrollView::ScrollView(EventLoop& loop, ScrollViewOptions options)
    : loop_(loop), options_(std::move(options)) {}

std::shared_ptr<ScrollView> ScrollView::create(EventLoop& loop, ScrollViewOptions options) {
    auto view = std::shared_ptr<ScrollView>(new ScrollView(loop, std::move(options)));
    const double width = view->options_.width, height = view->options_.height;
    // Catches touches and taps on the viewport where the content has nothing, so none fall through it.
    view->catcher_ = Shape::rect(0, 0, width, height);
    view->catcher_->setVisible(false);
    view->catcher_->setHitTestable(true);
    view->catcher_->addTapListener([](const TapEvent&) { return true; });
    view->insert(view->catcher_);
    view->content_ = Group::create();
    view->insert(view->content_);
    view->setMask(Mask{{width, height}});
    // The view holds this listener, so a shared pointer in it would keep the view alive for good.
    std::weak_ptr<ScrollView> weak = view;
    view->addTouchListener([weak](const TouchEvent& event) {
        auto self = weak.lock();
        return self && self->onTouch(event);
    });
    return view;
}

void ScrollView::setScrollSize(std::optional<double> width, std::optional<double> height) {
    options_.scrollWidth = width;
    options_.scrollHeight = height;
    // Content that is held or moving is not pulled into the new range here; drags and momentum
    // read the range afresh as they go on.
    if (pressed_ || isMoving()) return;
    content_->setPosition(xRange().clamp(content_->x()), yRange().clamp(content_->y()));
    contentMoved();
}

Size ScrollView::scrollSize() const {
    // Measured from the content's origin to its far edges, so objects left of or above the origin
    // add nothing to the size.
    const Rect held = content_->localBounds();
    return {options_.scrollWidth.value_or(std::max(0.0, held.right())),
            options_.scrollHeight.value_or(std::max(0.0, held.bottom()))};
}

AxisRange ScrollView::xRange() const {
    return AxisRange::of(options_.width, scrollSize().width);
}

AxisRange ScrollView::yRange() const {
    return AxisRange::of(options_.height, scrollSize().height);
}

void ScrollView::scrollToPosition(std::optional<double> x, std::optional<double> y, int64_t timeMs,
                                  std::function<void()> onComplete) {
    if (!mutable_()) return;
    // Also drops the completion of a scroll still under way, without calling it.
    stopMotion();
    const Point from = contentPosition();
    Point to = from;
    if (x && !options_.horizontalScrollDisabled) to.x = xRange().clamp(*x);
    if (y && !options_.verticalScrollDisabled) to.y = yRange().clamp(*y);
    if (timeMs <= 0) {
        content_->setPosition(to.x, to.y);
        contentMoved();
        if (onComplete) onComplete();
        return;
    }
    const int64_t now = loop_.nowMs();
    // Both axes glide even if one or both have no way to go. The view thus counts as moving for
    // the full `timeMs`, and the completion comes after that time even when the content is already
    // there.
    xMotion_.glide(from.x, to.x, now, timeMs);
    yMotion_.glide(from.y, to.y, now, timeMs);
    onArrival_ = std::move(onComplete);
    startTicking();
}

void ScrollView::scrollToTop(int64_t timeMs, std::function<void()> onComplete) {
    scrollToPosition(std::nullopt, yRange().max, timeMs, std::move(onComplete));
}

void ScrollView::scrollToBottom(int64_t timeMs, std::function<void()> onComplete) {
    // The end is the range's low bound: content 1000 high in a viewport of 400 scrolls to -600.
    scrollToPosition(std::nullopt, yRange().min, timeMs, std::move(onComplete));
}

void ScrollView::takeFocus(const TouchEvent& event) {
    if (!mutable_() || (event.phase != TouchPhase::Began && event.phase != TouchPhase::Moved)) return;
    // The press is replayed at the point where the touch began, so the way the finger has already
    // gone counts towards the slop and the drag.
    TouchEvent began = event;
    began.phase = TouchPhase::Began;
    began.x = event.xStart;
    began.y = event.yStart;
    press(began);
    if (event.phase == TouchPhase::Moved) drag(event);
}

bool ScrollView::onTouch(const TouchEvent& event) {
    switch (event.phase) {
        case TouchPhase::Began:
            press(event);
            return true;
        case TouchPhase::Moved:
            if (pressed_) drag(event);
            return pressed_;
        case TouchPhase::Ended:
        case TouchPhase::Cancelled:
            if (!pressed_) return false;
            release(event);
            return true;
    }
    return false;
}

void ScrollView::press(const TouchEvent& event) {
    stopMotion();
    pressed_ = true;
    dragging_ = false;
    pressAt_ = stageToLocal({event.x, event.y});
    // Undoes the rubber band, as `drag` applies it again to the sum of this start and the finger's
    // way. Content caught 20 beyond its start has a raw offset of 40, which bands back to 20, so
    // it does not jump under the finger.
    rawStart_ = {xRange().unband(content_->x()), yRange().unband(content_->y())};
    samples_ = {{event.timeMs, pressAt_}};
    loop_.stage().setFocus(shared_from_this(), event.id);
    emit("press", event);
}

void ScrollView::drag(const TouchEvent& event) {
    const Point at = stageToLocal({event.x, event.y});
    // The sample just added is never older than the window, so the trimming below cannot empty the
    // queue.
    samples_.push_back({event.timeMs, at});
    while (samples_.front().timeMs < event.timeMs - kVelocityWindowMs) samples_.pop_front();
    if (!dragging_) {
        // The same slop as the stage's taps: a touch that drags is never also a tap.
        if (std::hypot(event.x - event.xStart, event.y - event.yStart) <= Stage::kTapSlop) return;
        // The slop is not subtracted from the drag: the content now catches up with the finger's
        // whole way since the press.
        dragging_ = true;
        emit("began", event);
    }
    if (!options_.horizontalScrollDisabled) content_->setX(xRange().band(rawStart_.x + at.x - pressAt_.x));
    if (!options_.verticalScrollDisabled) content_->setY(yRange().band(rawStart_.y + at.y - pressAt_.y));
    contentMoved();
    emit("moved", event);
}

// Average speed over the last 100 ms, in pixels per millisecond; `samples_` must not be empty.
// From x 40 at 900 ms to x 100 at 960 ms it is 1. If the finger rested longer than the window
// before lifting, the release sample is alone in it, no time has passed and the speed is zero.
Point ScrollView::velocity() const {
    const Sample& last = samples_.back();
    auto first = std::find_if(samples_.begin(), samples_.end(),
                              [&](const Sample& s) { return s.timeMs >= last.timeMs - kVelocityWindowMs; });
    const double elapsed = static_cast<double>(last.timeMs - first->timeMs);
    if (elapsed <= 0) return {};
    return {(last.at.x - first->at.x) / elapsed, (last.at.y - first->at.y) / elapsed};
}

void ScrollView::release(const TouchEvent& event) {
    pressed_ = false;
    Point speed;
    // A cancelled touch, or one that never became a drag, leaves the speed at zero: no momentum,
    // but content beyond its range still bounces back.
    if (dragging_ && event.phase == TouchPhase::Ended) {
        samples_.push_back({event.timeMs, stageToLocal({event.x, event.y})});
        speed = velocity();
    }
    dragging_ = false;
    samples_.clear();
    const int64_t now = loop_.nowMs();
    if (!options_.horizontalScrollDisabled) xMotion_.release(content_->x(), speed.x, xRange(), now);
    if (!options_.verticalScrollDisabled) yMotion_.release(content_->y(), speed.y, yRange(), now);
    if (isMoving()) startTicking();
    // By now the drag is over and any motion has begun, so a scroll that the listener starts
    // replaces that motion.
    emit("ended", event);
}

void ScrollView::emit(const char* phase, const TouchEvent& event) {
    if (!options_.listener) return;
    const ScrollListener listener = options_.listener;  // it may replace itself
    listener({phase, event.x, event.y, event.xStart, event.yStart,
              std::static_pointer_cast<ScrollView>(shared_from_this())});
}

void ScrollView::contentMoved() const {
    if (options_.moved) options_.moved();
}

void ScrollView::stopMotion() {
    xMotion_.stop();
    yMotion_.stop();
    onArrival_ = nullptr;
}

void ScrollView::startTicking() {
    // One listener serves both axes. A second one would advance the momentum twice per frame.
    if (ticking_) return;
    ticking_ = true;
    lastTickMs_ = loop_.nowMs();
    // The listener removes itself once the view rests, is removed or is gone.
    auto id = std::make_shared<int>(0);
    std::weak_ptr<ScrollView> weak = std::static_pointer_cast<ScrollView>(shared_from_this());
    // The id sits in shared storage because the callback is built before `add` returns the id that
    // the callback later removes.
    FrameListeners& frames = loop_.frameListeners();
    *id = frames.add([weak, id, &frames](int64_t now) {
        auto view = weak.lock();
        if (view && !view->isRemoved() && view->tick(now)) return;
        if (view) view->ticking_ = false;
        frames.remove(*id);
    });
}

bool ScrollView::tick(int64_t nowMs) {
    // The cap holds back momentum alone: after a stall of 2 s it advances by 100 ms, while a glide
    // goes by `nowMs` and still ends on time.
    const int64_t elapsed = std::min(nowMs - lastTickMs_, kLongestStepMs);
    lastTickMs_ = nowMs;
    content_->setPosition(xMotion_.step(content_->x(), xRange(), nowMs, elapsed, options_.friction),
                          yMotion_.step(content_->y(), yRange(), nowMs, elapsed, options_.friction));
    contentMoved();
    if (isMoving()) return true;
    // Taken out before the call, because the completion may start another scroll and set
    // `onArrival_` anew.
    const auto arrival = std::move(onArrival_);
    onArrival_ = nullptr;
    if (arrival) arrival();
    // Asked again, since a scroll started by the completion found `ticking_` still set and added
    // no listener; it relies on this one staying.
    return isMoving();
}

}  // namespace platform
