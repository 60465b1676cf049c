/*
 * Keeps the placement, look and listeners of a node in the display tree and tells the tree when
 * they change. A change walks up the parents to drop their bounds and, if it shows at every level,
 * marks the topmost object for drawing. Placement becomes a transform built from position,
 * rotation, scale and pivot, which the bounds and coordinate conversions reuse. Events go through
 * a copy of the listener list until one listener consumes them.
 */
#include "platform/display/DisplayObject.hpp"

#include <algorithm>

#include "platform/display/Group.hpp"
#include "platform/input/TouchEvent.hpp"

namespace platform {

namespace {

Point fractionOf(ReferencePoint point) {
    switch (point) {
        case ReferencePoint::TopLeft:
            return {0, 0};
        case ReferencePoint::TopCenter:
            return {0.5, 0};
        case ReferencePoint::TopRight:
            return {1, 0};
        case ReferencePoint::CenterLeft:
            return {0, 0.5};
        case ReferencePoint::Center:
            return {0.5, 0.5};
        case ReferencePoint::CenterRight:
            return {1, 0.5};
        case ReferencePoint::BottomLeft:
            return {0, 1};
        case ReferencePoint::BottomCenter:
            return {0.5, 1};
        case ReferencePoint::BottomRight:
            return {1, 1};
    }
    return {0, 0};
}

}  // namespace

DisplayObject::~DisplayObject() = default;

void DisplayObject::setX(double x) {
    assign(x_, x);
}

void DisplayObject::setY(double y) {
    assign(y_, y);
}

void DisplayObject::setPosition(double x, double y) {
    assign(x_, x);
    assign(y_, y);
}

void DisplayObject::setXScale(double s) {
    assign(xScale_, s);
}

void DisplayObject::setYScale(double s) {
    assign(yScale_, s);
}

void DisplayObject::setScale(double sx, double sy) {
    assign(xScale_, sx);
    assign(yScale_, sy);
}

void DisplayObject::setRotation(double degrees) {
    assign(rotation_, degrees);
}

// Hiding or showing an object shows, whatever it is now.
void DisplayObject::setAlpha(double alpha) {
    const double clamped = std::clamp(alpha, 0.0, 1.0);
    if (!mutable_() || alpha_ == clamped) return;
    alpha_ = clamped;
    // Passes true because the new alpha may be 0: markChanged() would then see a hidden object and
    // mark nothing, leaving the old picture on the screen.
    noteChange(true);
}

void DisplayObject::setVisible(bool visible) {
    if (!mutable_() || visible_ == visible) return;
    visible_ = visible;
    noteChange(true);
}

void DisplayObject::setHitTestable(bool hitTestable) {
    if (mutable_()) hitTestable_ = hitTestable;
}

void DisplayObject::setTint(const Color& tint) {
    assign(tint_, tint);
}

void DisplayObject::noteChange(bool shown) {
    selfChanged_ = true;
    noteChangeBelow(shown);
}

void DisplayObject::noteChangeBelow(bool shown) {
    DisplayObject* top = this;
    // The walk goes to the top even past a hidden ancestor, because bounds and changedBelow_ must
    // be kept up to date there too; a hidden ancestor only prevents the final mark.
    for (Group* p = parent_; p; p = p->parent_) {
        p->forgetBounds();
        p->changedBelow_ = true;
        shown = shown && p->visible_ && p->alpha_ > 0;
        top = p;
    }
    if (shown) top->changed_ = true;
}

void DisplayObject::setSize(double, double) {}

// Moves x and y so that the picture stays put. Scale and rotation do not change, so the shift of
// one point, the local origin, holds for all points. With no rotation, scale 1, bounds 100 by 50
// from (0, 0) and x 10, going from top left to centre moves the origin from 10 to -40, so x
// becomes 60.
void DisplayObject::setReferencePoint(ReferencePoint point) {
    if (!mutable_()) return;
    const Point before = localTransform().apply({0, 0});
    reference_ = point;
    const Point after = localTransform().apply({0, 0});
    x_ += before.x - after.x;
    y_ += before.y - after.y;
    markChanged();
}

void DisplayObject::setReferencePointAt(Point local) {
    if (!mutable_()) return;
    const Point before = localTransform().apply({0, 0});
    // With no named reference, pivot() returns the fixed point, which does not follow the bounds.
    reference_.reset();
    referenceAt_ = local;
    const Point after = localTransform().apply({0, 0});
    x_ += before.x - after.x;
    y_ += before.y - after.y;
    markChanged();
}

Point DisplayObject::pivot() const {
    if (!reference_) return referenceAt_;
    const Rect bounds = localBounds();
    const Point f = fractionOf(*reference_);
    return {bounds.x + f.x * bounds.width, bounds.y + f.y * bounds.height};
}

void DisplayObject::removeSelf() {
    if (removed_) return;
    // Keeps the object alive until markRemoved() is done, even if the parent held the last other
    // reference.
    std::shared_ptr<DisplayObject> keepAlive;
    if (parent_) keepAlive = parent_->detach(this);
    markRemoved();
}

void DisplayObject::markRemoved() {
    removed_ = true;
    touchListeners_.clear();
    tapListeners_.clear();
}

void DisplayObject::toFront() {
    if (mutable_() && parent_) parent_->moveToEnd(this, true);
}

void DisplayObject::toBack() {
    if (mutable_() && parent_) parent_->moveToEnd(this, false);
}

ListenerId DisplayObject::addTouchListener(TouchListener listener) {
    // 0 is never a real id, as ids start at 1. Touch and tap listeners draw from the same counter,
    // so removeListener() can search both lists with one id.
    if (!mutable_()) return 0;
    touchListeners_.push_back({nextListenerId_, std::move(listener)});
    return nextListenerId_++;
}

ListenerId DisplayObject::addTapListener(TapListener listener) {
    if (!mutable_()) return 0;
    tapListeners_.push_back({nextListenerId_, std::move(listener)});
    return nextListenerId_++;
}

void DisplayObject::removeListener(ListenerId id) {
    std::erase_if(touchListeners_, [id](const auto& e) { return e.id == id; });
    std::erase_if(tapListeners_, [id](const auto& e) { return e.id == id; });
}

template <class E, class L>
bool DisplayObject::dispatch(std::vector<Entry<L>>& listeners, const E& event) {
    // Listeners may add or remove listeners, or remove this object, while they run.
    const auto self = shared_from_this();
    // Listeners added during the dispatch wait for the next event, while ones removed during it
    // are skipped by the check below.
    const auto snapshot = listeners;
    for (const auto& entry : snapshot) {
        // Once a listener has removed this object, the dispatch ends and the event counts as
        // consumed.
        if (removed_) return true;
        const bool stillRegistered =
            std::any_of(listeners.begin(), listeners.end(), [&](const auto& e) { return e.id == entry.id; });
        if (stillRegistered && entry.fn(event)) return true;
    }
    return false;
}

bool DisplayObject::dispatchTouch(const TouchEvent& event) {
    TouchEvent local = event;
    local.target = weak_from_this();
    return dispatch(touchListeners_, local);
}

LifeWatch DisplayObject::lifeOnStage() const {
    for (const DisplayObject* object = this; object; object = object->parent_)
        if (object->life_.bound()) return object->life_;
    return {};
}

bool DisplayObject::dispatchTap(const TapEvent& event) {
    TapEvent local = event;
    local.target = weak_from_this();
    return dispatch(tapListeners_, local);
}

Affine DisplayObject::localTransform() const {
    const Point p = pivot();
    // Short form of the product below for no rotation: with x 100, scale 2 and pivot 10 the offset
    // is 80, so local 10 lands on 100.
    if (rotation_ == 0) return {xScale_, 0, 0, yScale_, x_ - xScale_ * p.x, y_ - yScale_ * p.y};
    return Affine::translation(x_, y_) * Affine::rotation(rotation_) * Affine::scale(xScale_, yScale_) *
           Affine::translation(-p.x, -p.y);
}

Affine DisplayObject::stageTransform() const {
    Affine t = localTransform();
    // Each parent goes on the left, so a point passes through the object's own transform first and
    // the topmost one last.
    for (const DisplayObject* p = parent_; p; p = p->parent_) t = p->localTransform() * t;
    return t;
}

Rect DisplayObject::contentBounds() const {
    return stageTransform().mapBounds(localBounds());
}

Point DisplayObject::stageToLocal(Point stagePoint) const {
    return stageTransform().inverse().apply(stagePoint);
}

Point DisplayObject::parentToLocal(Point parentPoint) const {
    // The shortcut divides by the scales, so a zero scale, like any rotation, takes the general
    // inverse. With x 100, scale 2 and pivot 10, parent 120 gives local 20.
    if (rotation_ != 0 || xScale_ == 0 || yScale_ == 0) return localTransform().inverse().apply(parentPoint);
    const Point p = pivot();
    return {(parentPoint.x - x_) / xScale_ + p.x, (parentPoint.y - y_) / yScale_ + p.y};
}

bool DisplayObject::receivesHits() const {
    return (visible_ && alpha_ > 0) || hitTestable_;
}

DrawState DisplayObject::childState(const DrawState& parent) const {
    // Alpha multiplies down the tree: 0.5 inside 0.5 draws at 0.25.
    return {parent.transform * localTransform(), parent.alpha * alpha_};
}

}  // namespace platform
