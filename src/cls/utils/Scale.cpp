/*
 * Turns touch events into changes of two nested groups: the zoom group carries pivot and factor,
 * the map inside it the offset. touch counts the fingers and passes the event to began, moved or
 * ended; one finger leads to move, two to pinchStep. Both keep the offset inside bounds computed
 * from the current pivot and factor. A drag also records its last step and bounds, from which
 * ended derives the flick targets. The map is held weakly and locked anew in each operation, which
 * does nothing once the map or its parent is gone.
 */
#include "cls/utils/Scale.hpp"

#include <algorithm>
#include <cmath>

#include "libs/enum/DeviceInfo.hpp"

namespace cls::utils {

namespace {

double minFactorOf(Scale::Map kind, bool iPad) {
    if (kind == Scale::Map::Town) return iPad ? Scale::kTownMinFactorIPad : Scale::kTownMinFactor;
    return iPad ? Scale::kRegionMinFactorIPad : Scale::kRegionMinFactor;
}

// Moves the zoom group by (dx, dy) and the map offset back by the same numbers.
void shiftPivot(platform::DisplayObject& zoom, platform::DisplayObject& map, double dx, double dy) {
    // At factor 1 the picture stays where it is: moving the pivot from 0 to 100 and the offset
    // from -50 to -150 leaves the map's edge at -50 on the screen.
    zoom.setPosition(zoom.x() + dx, zoom.y() + dy);
    map.setPosition(map.x() - dx, map.y() - dy);
}

}  // namespace

std::shared_ptr<Scale> Scale::decorate(const std::shared_ptr<platform::Group>& map, Map kind,
                                       platform::Stage& stage, platform::Transitions& transitions,
                                       std::string_view deviceModel) {
    if (!map || map->isRemoved()) return nullptr;
    const double minFactor = minFactorOf(kind, libs::enum_::DeviceInfo::isIPad(deviceModel));
    std::shared_ptr<Scale> controller(new Scale(map, minFactor, stage, transitions));
    // The listener owns the controller, while the controller refers back to the map weakly, so the
    // two don't keep each other alive.
    map->addTouchListener(
        [controller](const platform::TouchEvent& event) { return controller->touch(event); });

    auto zoom = platform::Group::create();
    if (platform::Group* parent = map->parent()) {
        const auto& siblings = parent->children();
        // The index is looked up while the map is still among its parent's children; inserting the
        // zoom group there keeps the map's place in the order of siblings.
        const auto at = std::find(siblings.begin(), siblings.end(), map);
        parent->insert(static_cast<std::size_t>(at - siblings.begin()), zoom);
    } else {
        stage.root().insert(zoom);
    }
    zoom->insert(map);
    return controller;
}

Scale::Scale(const std::shared_ptr<platform::Group>& map, double minFactor, platform::Stage& stage,
             platform::Transitions& transitions)
    : map_(map), stage_(stage), transitions_(transitions), min_(minFactor) {}

bool Scale::touch(const platform::TouchEvent& event) {
    const bool tracked = previousTouches_.contains(event.id);
    // Counts the fingers including this one: a second finger going down gives 1 + 1 - 0 = 2, and a
    // move of the only tracked finger gives 1 + 1 - 1 = 1.
    const int touches = 1 + numPreviousTouches() - (tracked ? 1 : 0);
    switch (event.phase) {
        case platform::TouchPhase::Began:
            began(event, touches);
            break;
        case platform::TouchPhase::Moved:
            // A tracked touch implies a gesture in progress.
            if (tracked) moved(event, touches);
            break;
        case platform::TouchPhase::Ended:
        case platform::TouchPhase::Cancelled:
            if (tracked) ended(event);
            break;
    }
    return true;
}

void Scale::began(const platform::TouchEvent& event, int touches) {
    // The first finger opens the gesture with an empty touch list; a later one can start a pinch.
    // A third finger leaves a running pinch and its base unchanged.
    if (!isFocus_) {
        isFocus_ = true;
        previousTouches_.clear();
    } else if (!pinch_ && touches >= 2) {
        startPinch(event);
    }
    previousTouches_[event.id] = {event.x, event.y};
}

void Scale::startPinch(const platform::TouchEvent& event) {
    const auto map = map_.lock();
    platform::Group* zoom = map ? map->parent() : nullptr;
    const auto other = otherTouch(event.id);
    if (!zoom || !other) return;
    const double distance = std::hypot(other->x - event.x, other->y - event.y);
    // The distance later divides every pinch step, so two fingers on the same point start no
    // pinch.
    if (!(distance > 0)) return;
    // The pivot adds half the straight-line distance to both smaller coordinates.
    const double cx = std::min(other->x, event.x) + distance / 2;
    const double cy = std::min(other->y, event.y) + distance / 2;
    shiftPivot(*zoom, *map, cx - zoom->x(), cy - zoom->y());
    // A zoom animation still running would go on changing the factor against the fingers, so it
    // stops before the base factors are read.
    scaling_.cancel();
    pinch_ = Pinch{distance, {zoom->xScale(), zoom->yScale()}};
}

void Scale::moved(const platform::TouchEvent& event, int touches) {
    if (!pinch_) {
        move(event);
        return;
    }
    if (touches >= 2) pinchStep(event);
    previousTouches_[event.id] = {event.x, event.y};
}

void Scale::pinchStep(const platform::TouchEvent& event) {
    const auto map = map_.lock();
    platform::Group* zoom = map ? map->parent() : nullptr;
    const auto other = otherTouch(event.id);
    if (!zoom || !other) return;
    // Measured against the distance at the start of the pinch, not the previous step, so the ratio
    // multiplies the fixed base and steps don't accumulate: 100 points spread to 150 give 1.5
    // times the base.
    const double ratio = std::hypot(other->x - event.x, other->y - event.y) / pinch_->distance;
    const platform::Point factors = limitedFactors(pinch_->base, ratio);
    zoom->setScale(factors.x, factors.y);
    // Both callbacks run before the offset is clamped, so they see the new factor with the old
    // offset.
    if (scaleCallback_) scaleCallback_(*map);
    if (moveCallback_) moveCallback_();
    clampOffset();
}

void Scale::move(const platform::TouchEvent& event) {
    const auto map = map_.lock();
    platform::Group* zoom = map ? map->parent() : nullptr;
    if (!zoom) return;
    // The finger's movement in screen points goes into the offset unscaled.
    if (anchor_.x > 0) {
        const OffsetBounds bounds = boundsX(*zoom, *map);
        const double x = bounds.clamp(map->x() + event.x - anchor_.x);
        // Records what the map really moved after clamping. A drag held at the edge therefore
        // leaves 0, and no flick follows on that axis.
        lastStep_.x = x - map->x();
        map->setX(x);
        // Kept for flick, which clamps its target to the bounds of the last drag step.
        moveBoundsX_ = bounds;
    }
    if (anchor_.y > 0) {
        const OffsetBounds bounds = boundsY(*zoom, *map);
        const double y = bounds.clamp(map->y() + event.y - anchor_.y);
        lastStep_.y = y - map->y();
        map->setY(y);
        moveBoundsY_ = bounds;
    }
    anchor_ = {event.x, event.y};
    if (moveCallback_) moveCallback_();
}

void Scale::ended(const platform::TouchEvent& event) {
    previousTouches_.erase(event.id);
    // Lifting any tracked finger ends the pinch. A finger that stays down goes on as a drag, and
    // because the anchor is cleared too, its next move only sets a new anchor and the map doesn't
    // jump.
    pinch_.reset();
    if (previousTouches_.empty()) {
        stage_.releaseFocus();
        isFocus_ = false;
    }
    anchor_ = {};
    // Must come before the last step is cleared, since the flick targets are computed from it.
    flick();
    lastStep_ = {};
}

void Scale::flick() {
    if (!flickCallback_) return;
    if (lastStep_.x != 0) {
        const auto map = map_.lock();
        if (!map) return;
        // With the offset at -100 and a last step of -8 the target is -180, unless the bounds stop
        // it earlier.
        flickCallback_({kFlickMs, moveBoundsX_.clamp(map->x() + kFlickSteps * lastStep_.x), std::nullopt});
    }
    if (lastStep_.y != 0) {
        // Locked again because the callback for x may have released the map.
        const auto map = map_.lock();
        if (!map) return;
        flickCallback_({kFlickMs, std::nullopt, moveBoundsY_.clamp(map->y() + kFlickSteps * lastStep_.y)});
    }
}

void Scale::scale(std::optional<double> ratio, std::optional<double> dx, std::optional<double> dy) {
    const auto map = map_.lock();
    platform::Group* zoom = map ? map->parent() : nullptr;
    if (!zoom) return;
    if (dx && dy) shiftPivot(*zoom, *map, *dx, *dy);
    if (!ratio) return;
    // During a pinch the ratio refers to the factors at its start, as in pinchStep, not to those
    // reached so far.
    const platform::Point base = pinch_ ? pinch_->base : platform::Point{zoom->xScale(), zoom->yScale()};
    const platform::Point factors = limitedFactors(base, *ratio);
    scaling_.cancel();
    platform::TransitionParams params;
    params.timeMs = kScaleMs;
    params.xScale = factors.x;
    params.yScale = factors.y;
    scaling_ = transitions_.to(zoom->shared_from_this(), std::move(params));
    clampOffset();
}

std::optional<platform::Point> Scale::otherTouch(int id) const {
    for (const auto& [otherId, position] : previousTouches_)
        if (otherId != id) return position;
    return std::nullopt;
}

platform::Point Scale::limitedFactors(platform::Point base, double ratio) const {
    double x = base.x * ratio;
    if (x > kMaxFactor) {
        // The ratio is recomputed from the limit so that y changes in the same proportion as x.
        // Base (1.5, 1.2) with ratio 2 would give x = 3; the ratio becomes 1.9 / 1.5, about 1.267,
        // and the result is (1.9, 1.52).
        ratio = kMaxFactor / base.x;
        x = kMaxFactor;
    }
    if (x < min_) {
        ratio = min_ / base.x;
        x = min_;
    }
    return {x, base.y * ratio};
}

// Bounds are in the map's own units, hence the division by the factor. Pivot 80, factor 1.6,
// screen 320 and map width 400 allow offsets from -250 to -50; at -50 the left edge lies at 80 -
// 1.6 * 50 = 0.
OffsetBounds Scale::boundsX(const platform::DisplayObject& zoom, const platform::DisplayObject& map) const {
    return OffsetBounds::of(zoom.x(), zoom.xScale(), stage_.contentWidth(), map.width());
}

OffsetBounds Scale::boundsY(const platform::DisplayObject& zoom, const platform::DisplayObject& map) const {
    return OffsetBounds::of(zoom.y(), zoom.yScale(), stage_.contentHeight(), map.height());
}

void Scale::clampOffset() const {
    const auto map = map_.lock();
    const platform::Group* zoom = map ? map->parent() : nullptr;
    if (!zoom) return;
    map->setX(boundsX(*zoom, *map).clamp(map->x()));
    map->setY(boundsY(*zoom, *map).clamp(map->y()));
}

}  // namespace cls::utils
