/*
 * Routes touches and taps through a tree of display objects. A touch first updates the record of
 * its finger, then goes to a focused object if there is one, or else along the list that
 * collectHits builds, until a listener consumes it. When the finger lifts without having strayed,
 * the same path under the finger gets a tap, counted against the previous one. Focus is held by
 * weak pointers, while hit lists hold strong ones, so that listeners may drop objects in the
 * middle of a delivery.
 */
#include "platform/input/Stage.hpp"

#include <cmath>

namespace platform {

namespace {

// Slack for the rounding of bounds mapped into a group's coordinates.
constexpr double kBoundsSlack = 1e-6;

bool nearlyContains(const Rect& r, Point p) {
    return p.x >= r.x - kBoundsSlack && p.x < r.right() + kBoundsSlack && p.y >= r.y - kBoundsSlack &&
           p.y < r.bottom() + kBoundsSlack;
}

// Collects the objects under a point below `object`, given the point in its parent's coordinates; with
// `listeningOnly`, only those with a touch or tap listener. A group whose children's bounds miss the point
// is skipped whole.
bool collectHits(const DisplayObject& object, Point parentPoint, bool listeningOnly,
                 std::vector<const DisplayObject*>& out) {
    // An object that refuses hits takes its whole subtree out of the search.
    if (!object.receivesHits()) return false;
    const Point local = object.parentToLocal(parentPoint);
    const Group* group = object.asGroup();
    bool hit = false;
    if (!group) {
        hit = object.localBounds().contains(local);
    } else if ((!group->mask() || group->mask()->localRect().contains(local)) &&
               nearlyContains(group->hitExtent(), local)) {
        const auto& children = group->children();
        // Later children are visited first, which puts them earlier in the list. The recursive
        // call has to stand left of the || below, or the first hit would stop the remaining
        // siblings from being collected.
        for (auto it = children.rbegin(); it != children.rend(); ++it)
            hit = collectHits(**it, local, listeningOnly, out) || hit;
    }
    // The listener filter affects only the list, not the result: a leaf without listeners still
    // counts as a hit, so a listening group around it is found. Being added after its children,
    // the group comes later in the delivery order.
    if (hit && (!listeningOnly || object.hasTouchListeners() || object.hasTapListeners()))
        out.push_back(&object);
    return hit;
}

// Turns the raw pointers into owning ones before any listener runs, so an object removed by an
// earlier listener stays alive until the loop over the list is done.
std::vector<std::shared_ptr<DisplayObject>> hitsUnder(const Group& root, Point stagePoint,
                                                      bool listeningOnly) {
    std::vector<const DisplayObject*> found;
    collectHits(root, stagePoint, listeningOnly, found);
    std::vector<std::shared_ptr<DisplayObject>> hits;
    hits.reserve(found.size());
    for (const DisplayObject* object : found)
        hits.push_back(std::const_pointer_cast<DisplayObject>(object->shared_from_this()));
    return hits;
}

double distance(Point a, Point b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

}  // namespace

Stage::Stage(double contentWidth, double contentHeight)
    : root_(Group::create()), width_(contentWidth), height_(contentHeight) {
    root_->setName("stage");
    root_->markChanged();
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

// Without an id this drops the per-finger focuses as well as the global one.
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
    return hitsUnder(*root_, stagePoint, false);
}

template <class Dispatch>
bool Stage::deliverTo(DisplayObject& object, const Dispatch& dispatch) {
    // Stays true if runUnder does not call the lambda, which ends the delivery at this object.
    bool consumed = true;
    lifetimes_.runUnder(object.lifeOnStage(), [&] { consumed = dispatch(object); });
    return consumed;
}

// A finger's own focus wins over the global one, and an expired one falls back to it. The result
// says whether a focus exists, not whether its listener consumed the event: even a removed focus
// object keeps the event from the objects under the finger.
bool Stage::deliverToFocus(const TouchEvent& event) {
    std::shared_ptr<DisplayObject> focus;
    if (auto it = touchFocus_.find(event.id); it != touchFocus_.end()) focus = it->second.lock();
    if (!focus) focus = globalFocus_.lock();
    if (!focus) return false;
    if (!focus->isRemoved()) deliverTo(*focus, [&](DisplayObject& o) { return o.dispatchTouch(event); });
    return true;
}

void Stage::touch(TouchPhase phase, int id, double x, double y, int64_t timeMs) {
    if (phase == TouchPhase::Began) {
        // Without multi-touch only one finger at a time reaches the stage.
        if (!multitouch_ && !gestures_.empty() && !gestures_.count(id)) return;
        gestures_[id] = {{x, y}, timeMs, false};
    } else if (!gestures_.count(id)) {
        // Drops the later events of a finger whose start was refused above.
        return;
    }
    Gesture& gesture = gestures_[id];
    // The flag is never reset during a gesture, so returning to the start does not make it a tap
    // again. From (100, 100), a move to (106, 108) is exactly 10 away and still a tap; (107, 108)
    // is too far.
    if (distance(gesture.start, {x, y}) > kTapSlop) gesture.moved = true;

    TouchEvent event{phase, id, x, y, gesture.start.x, gesture.start.y, timeMs, {}};
    // The objects under the finger where the touch ends also receive its tap.
    std::optional<std::vector<std::shared_ptr<DisplayObject>>> hits;
    if (!deliverToFocus(event)) {
        hits = hitsUnder(*root_, {x, y}, true);
        for (const auto& object : *hits) {
            if (object->isRemoved() || !object->hasTouchListeners()) continue;
            if (deliverTo(*object, [&](DisplayObject& o) { return o.dispatchTouch(event); })) break;
        }
    }
    if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled) {
        // The finger's gesture and focus are cleared before the tap goes out, so tap listeners
        // already find the touch finished; the copy keeps the moved flag past the erase.
        const Gesture ended = gestures_[id];
        gestures_.erase(id);
        touchFocus_.erase(id);
        if (phase != TouchPhase::Ended || ended.moved) return;
        // A focus took the touch, so no search was made yet. The tap itself ignores focus.
        if (!hits) hits = hitsUnder(*root_, {x, y}, true);
        deliverTap({x, y}, timeMs, *hits);
    }
}

void Stage::deliverTap(Point at, int64_t timeMs, const std::vector<std::shared_ptr<DisplayObject>>& hits) {
    // Time and distance are measured from the previous tap, not the first of the series. Taps on
    // one spot at 1000, 1250 and 1500 ms count 1, 2, 3; a next one at 1900 is 400 ms late and
    // starts again at 1.
    const bool repeated =
        lastTapAt_ && timeMs - lastTapMs_ <= kDoubleTapMs && distance(*lastTapAt_, at) <= kTapSlop;
    tapCount_ = repeated ? tapCount_ + 1 : 1;
    lastTapAt_ = at;
    lastTapMs_ = timeMs;
    TapEvent event{at.x, at.y, tapCount_, {}};
    for (const auto& object : hits) {
        if (object->isRemoved() || !object->hasTapListeners()) continue;
        if (deliverTo(*object, [&](DisplayObject& o) { return o.dispatchTap(event); })) break;
    }
}

}  // namespace platform
