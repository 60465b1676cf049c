/*
 * Keeps the ordered child list of a group and draws it from first to last, so later children lie
 * on top. Insertion and detaching keep children_ and each child's parent_ in step, and a detached
 * child leaves its last painted rectangle in lostPlaces_ for the painter to redraw. Bounds are
 * computed on demand and cached until forgetBounds drops them. Drawing within a region relies on
 * the painted_ rectangles, so those must be up to date first.
 */
#include "platform/display/Group.hpp"

#include <algorithm>

#include "platform/render/Renderer.hpp"

namespace platform {

Rect Mask::localRect() const {
    return {x, y, size.width * xScale, size.height * yScale};
}

// Children may outlive the group through other shared pointers, so their pointer back to it is
// cleared.
Group::~Group() {
    for (auto& child : children_) child->parent_ = nullptr;
}

void Group::insert(const std::shared_ptr<DisplayObject>& child) {
    insert(children_.size(), child);
}

void Group::insert(std::size_t index, const std::shared_ptr<DisplayObject>& child) {
    if (!mutable_() || !child || child->isRemoved() || child.get() == this) return;
    for (const DisplayObject* p = this; p; p = p->parent_)
        if (p == child.get()) return;  // a group cannot hold its own ancestor
    // The argument may refer to an element of the old parent's own vector, which detach erases;
    // this copy keeps the object alive and reachable.
    std::shared_ptr<DisplayObject> keepAlive = child;
    if (child->parent_) child->parent_->detach(child.get());
    // Clamped after detaching, since a move within this group shortens the list: in A, B, C,
    // inserting A at 2 gives B, C, A.
    index = std::min(index, children_.size());
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), keepAlive);
    keepAlive->parent_ = this;
    keepAlive->markChanged();
}

std::shared_ptr<DisplayObject> Group::detach(DisplayObject* child) {
    auto it =
        std::find_if(children_.begin(), children_.end(), [&](const auto& c) { return c.get() == child; });
    if (it == children_.end()) return nullptr;
    std::shared_ptr<DisplayObject> detached = *it;
    children_.erase(it);
    detached->parent_ = nullptr;
    losePlaceOf(*detached);
    return detached;
}

void Group::losePlaceOf(DisplayObject& child) {
    forgetBounds();
    if (!child.painted_.empty()) lostPlaces_.push_back(child.painted_);
    // The old place is now recorded here, so a later placing under another parent starts from an
    // empty one.
    child.painted_ = {};
    // Limits the list: a ninth rectangle makes all of them collapse into one box around them.
    if (lostPlaces_.size() > kMaxLostPlaces) {
        Rect all = lostPlaces_.front();
        for (const Rect& r : lostPlaces_) all = all.unite(r);
        lostPlaces_.assign(1, all);
    }
    changedBelow_ = true;
    noteChangeBelow(isVisible() && alpha() > 0);
}

// Does not go through detach: parent_ and painted_ stay as they are, and no lost place is
// recorded.
void Group::moveToEnd(DisplayObject* child, bool front) {
    auto it =
        std::find_if(children_.begin(), children_.end(), [&](const auto& c) { return c.get() == child; });
    if (it == children_.end()) return;
    std::shared_ptr<DisplayObject> moved = *it;
    children_.erase(it);
    children_.insert(front ? children_.end() : children_.begin(), moved);
    moved->markChanged();
}

void Group::removeAll() {
    while (!children_.empty()) children_.back()->removeSelf();
}

void Group::setMask(const Mask& mask) {
    if (!mutable_()) return;
    mask_ = mask;
    markChanged();
}

void Group::clearMask() {
    mask_.reset();
    markChanged();
}

namespace {

template <class Extent>
Rect unionOf(const std::vector<std::shared_ptr<DisplayObject>>& children, Extent&& extent) {
    // Starting from no box rather than an empty Rect keeps the origin out: one child at 50..60
    // gives 50..60, not 0..60. Hidden children count as well.
    std::optional<Rect> bounds;
    for (const auto& child : children) {
        const Rect r = child->localTransform().mapBounds(extent(*child));
        bounds = bounds ? bounds->unite(r) : r;
    }
    return bounds.value_or(Rect{});
}

}  // namespace

const Rect& Group::childBounds() const {
    if (!childBounds_)
        childBounds_ = unionOf(children_, [](const DisplayObject& c) { return c.localBounds(); });
    return *childBounds_;
}

const Rect& Group::hitExtent() const {
    if (!hitExtent_)
        hitExtent_ = unionOf(children_, [](const DisplayObject& c) {
            const Group* group = c.asGroup();
            if (!group) return c.localBounds();
            return group->mask() ? group->hitExtent().intersect(group->mask()->localRect())
                                 : group->hitExtent();
        });
    return *hitExtent_;
}

// The cached child bounds stay unmasked; the mask is applied to a copy on each call.
Rect Group::localBounds() const {
    Rect result = childBounds();
    if (mask_) result = result.intersect(mask_->localRect());
    return result;
}

void Group::draw(Renderer& renderer, const DrawState& state) const {
    drawChildren(renderer, state, nullptr);
}

void Group::drawWithin(Renderer& renderer, const DrawState& state, const Rect& region) const {
    drawChildren(renderer, state, &region);
}

void Group::drawChildren(Renderer& renderer, const DrawState& state, const Rect* region) const {
    if (!isVisible() || state.alpha <= 0) return;
    if (mask_) renderer.pushClip(state.transform.mapBounds(mask_->localRect()));
    for (const auto& child : children_) {
        if (!child->isVisible() || child->alpha() <= 0) continue;
        if (!region) {
            child->draw(renderer, child->childState(state));
        } else if (!child->painted_.intersect(*region).empty()) {
            // Nested groups are entered directly instead of through draw, so that the region
            // reaches their children too.
            if (const Group* group = child->asGroup())
                group->drawChildren(renderer, child->childState(state), region);
            else
                child->draw(renderer, child->childState(state));
        }
    }
    if (mask_) renderer.popClip();
}

// The virtual call on each child carries the mark through the whole subtree.
void Group::markRemoved() {
    DisplayObject::markRemoved();
    for (auto& child : children_) child->markRemoved();
}

}  // namespace platform
