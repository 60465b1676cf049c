#include "platform/input/Stage.hpp"

#include <cmath>

namespace platform {

namespace {

// Collects hit objects below `object`, given the point in its parent's coordinates.
bool collectHits(const std::shared_ptr<DisplayObject>& object, Point parentPoint,
                 std::vector<std::shared_ptr<DisplayObject>>& out) {
    if (!object->receivesHits()) return false;
    const Affine inverse = object->localTransform().inverse();
    const Point local = inverse.apply(parentPoint);
    const auto* group = dynamic_cast<const Group*>(object.get());
    if (!group) {
        if (!object->localBounds().contains(local)) return false;
        out.push_back(object);
        return true;
    }
    if (group->mask() && !group->mask()->localRect().contains(local)) return false;
    bool hit = false;
    const auto& children = group->children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) hit = collectHits(*it, local, out) || hit;
    if (hit) out.push_back(object);
    return hit;
}

double distance(Point a, Point b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

}  // namespace

Stage::Stage(double contentWidth, double contentHeight)
    : root_(Group::create()), width_(contentWidth), height_(contentHeight) {
    root_->setName("stage");
}

void Stage::setContentSize(double width, double height) {
    width_ = width;
    height_ = height;
}

void Stage::setFocus(const std::shared_ptr<DisplayObject>& object, std::optional<int> touchId) {
    if (touchId)
        touchFocus_[*touchId] = object;
    else
        globalFocus_ = object;
}

void Stage::releaseFocus(std::optional<int> touchId) {
    if (touchId)
        touchFocus_.erase(*touchId);
    else {
        globalFocus_.reset();
        touchFocus_.clear();
    }
}

void Stage::setMultitouch(bool enabled) {
    multitouch_ = enabled;
}

std::vector<std::shared_ptr<DisplayObject>> Stage::hitTest(Point stagePoint) const {
    std::vector<std::shared_ptr<DisplayObject>> hits;
    collectHits(root_, stagePoint, hits);
    return hits;
}

bool Stage::deliverToFocus(const TouchEvent& event) {
    std::shared_ptr<DisplayObject> focus;
    if (auto it = touchFocus_.find(event.id); it != touchFocus_.end()) focus = it->second.lock();
    if (!focus) focus = globalFocus_.lock();
    if (!focus) return false;
    if (!focus->isRemoved()) focus->dispatchTouch(event);
    return true;
}

void Stage::touch(TouchPhase phase, int id, double x, double y, int64_t timeMs) {
    if (phase == TouchPhase::Began) {
        // Without multi-touch only one finger at a time reaches the stage.
        if (!multitouch_ && !gestures_.empty() && !gestures_.count(id)) return;
        gestures_[id] = {{x, y}, timeMs, false};
    } else if (!gestures_.count(id)) {
        return;
    }
    Gesture& gesture = gestures_[id];
    if (distance(gesture.start, {x, y}) > kTapSlop) gesture.moved = true;

    TouchEvent event{phase, id, x, y, gesture.start.x, gesture.start.y, timeMs, {}};
    if (!deliverToFocus(event)) {
        for (const auto& object : hitTest({x, y})) {
            if (object->isRemoved() || !object->hasTouchListeners()) continue;
            if (object->dispatchTouch(event)) break;
        }
    }
    if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled) {
        const Gesture ended = gestures_[id];
        gestures_.erase(id);
        touchFocus_.erase(id);
        if (phase == TouchPhase::Ended && !ended.moved) deliverTap({x, y}, timeMs);
    }
}

void Stage::deliverTap(Point at, int64_t timeMs) {
    const bool repeated =
        lastTapAt_ && timeMs - lastTapMs_ <= kDoubleTapMs && distance(*lastTapAt_, at) <= kTapSlop;
    tapCount_ = repeated ? tapCount_ + 1 : 1;
    lastTapAt_ = at;
    lastTapMs_ = timeMs;
    TapEvent event{at.x, at.y, tapCount_, {}};
    for (const auto& object : hitTest(at)) {
        if (object->isRemoved() || !object->hasTapListeners()) continue;
        if (object->dispatchTap(event)) break;
    }
}

}  // namespace platform
