/*
 * Works out where each object lands on the screen, gathers the rectangles that changed, and
 * redraws either those or the whole frame. place walks the tree, refreshing painted_ and cover_
 * and reporting damage; collectDamage then cuts away what opaque siblings on top hide. Drawing
 * picks objects by painted_, so placing has to come before it. An optional check compares a
 * partial frame with a full redraw and logs the differences.
 */
#include "platform/display/StagePainter.hpp"

#include <algorithm>
#include <string>

#include "platform/display/Group.hpp"
#include "platform/render/Renderer.hpp"

namespace platform {

namespace {

// Larger than any screen, and finite so that rectangles stay comparable.
constexpr double kFar = 1e7;
constexpr Rect kEverywhere{-kFar, -kFar, 2 * kFar, 2 * kFar};
// How far past its bounds a group's drawing may reach (text running past its box, strokes, margins).
constexpr double kReach = 100;

// Matches the start of place, which multiplies the root's own transform and alpha onto an identity
// and 1, so placed and drawn coordinates agree.
DrawState rootState(const Group& root) {
    return {root.localTransform(), root.alpha()};
}

double area(const Rect& r) {
    // The test for empty also keeps two negative extents from multiplying into a positive area.
    return r.empty() ? 0 : r.width * r.height;
}

// A place cut by many boxes into more bands than this is drawn whole instead: cutting it further would cost
// more than the drawing it saves.
constexpr std::size_t kMostBands = 16;

// Adds to `out` the parts of `r` outside `cover`: up to four bands, above, below, left and right of it
// (none when `r` lies within it).
void addOutside(const Rect& r, const Rect& cover, std::vector<Rect>& out) {
    const Rect shared = r.intersect(cover);
    if (shared.empty()) {
        out.push_back(r);
        return;
    }
    // The bands do not overlap: the upper and lower ones take the full width, the side ones only
    // the shared height. A 100 by 100 box at the origin covered by 50 by 50 at (20, 20) leaves 100
    // by 20, 100 by 30, 20 by 50 and 30 by 50.
    const Rect bands[] = {
        {r.x, r.y, r.width, shared.y - r.y},
        {r.x, shared.bottom(), r.width, r.bottom() - shared.bottom()},
        {r.x, shared.y, shared.x - r.x, shared.height},
        {shared.right(), shared.y, r.right() - shared.right(), shared.height},
    };
    for (const Rect& band : bands)
        if (!band.empty()) out.push_back(band);
}

}  // namespace

// Returns the object's box on the screen, clipped by the masks above it. The moved flag says that
// an ancestor was placed afresh, which forces the whole subtree to be recomputed; without it, an
// unchanged branch returns its stored box at once.
Rect StagePainter::place(DisplayObject& object, const Affine& parent, double parentAlpha, const Rect& clip,
                         bool moved) {
    if (!moved && !object.selfChanged_ && !object.changedBelow_) return object.painted_;
    // A group placed by a reference point of its bounds moves when what is under it changes.
    const bool pivotMoved =
        object.changedBelow_ && object.pivotFollowsBounds() &&
        (object.pivot().x != object.paintedPivot_.x || object.pivot().y != object.paintedPivot_.y);
    // For example, a group placed by its centre shifts when a new child widens it from 10 to 30,
    // as the pivot goes from 5 to 15.
    const bool self = object.selfChanged_ || pivotMoved;
    object.selfChanged_ = object.changedBelow_ = false;
    if (object.pivotFollowsBounds()) object.paintedPivot_ = object.pivot();
    const Rect before = object.painted_;
    Rect now;
    // Hidden and transparent objects cover nothing. A box counts as cover only at full alpha and
    // tint alpha and when axis-aligned, since the bounds of a turned box would claim corners it
    // does not fill.
    object.cover_ = {};
    const double alpha = parentAlpha * object.alpha_;
    if (object.visible_ && alpha > 0) {
        const Affine transform = parent * object.localTransform();
        if (object.asGroup()) {
            auto& group = static_cast<Group&>(object);
            const Rect inner =
                group.mask_ ? clip.intersect(transform.mapBounds(group.mask_->localRect())) : clip;
            // A group placed afresh wholly outside its clip (a row a list's mask hides) shows nothing: what
            // is under it is placed when it moves into view.
            const bool outside =
                (moved || self) &&
                transform.mapBounds(group.childBounds()).grown(kReach).intersect(inner).empty();
            if (!outside) {
                for (const auto& child : group.children_) {
                    const Rect r = place(*child, transform, alpha, inner, moved || self);
                    // Empty boxes are left out because unite would stretch the result to their
                    // origin.
                    if (!r.empty()) now = now.empty() ? r : now.unite(r);
                    // The largest single cover is kept, not the union, which could claim gaps
                    // between two opaque children.
                    if (area(child->cover_) > area(object.cover_)) object.cover_ = child->cover_;
                }
            }
        } else {
            if (const auto bounds = object.drawnBounds())
                now = transform.mapBounds(*bounds).grown(kMargin).intersect(clip);
            else
                now = clip;
            // Pixels at the edges of an opaque box may be blended with what is under them.
            if (const auto opaque = object.opaqueBounds();
                opaque && alpha >= 1 && object.tint_.a >= 1 && transform.isAxisAligned())
                object.cover_ = transform.mapBounds(*opaque).grown(-1).intersect(clip);
        }
    }
    if (object.asGroup()) {
        auto& lost = static_cast<Group&>(object).lostPlaces_;
        // Done for hidden groups too, as a removed child may still be on the screen from the last
        // paint.
        for (const Rect& r : lost) addDamage(r, object);
        lost.clear();
    }
    object.painted_ = now;
    // Only the topmost object that changed reports its old and new boxes; those of a group already
    // take in its children's.
    if (self && !moved) {
        addDamage(before, object);
        addDamage(now, object);
    }
    return now;
}

// Climbs from the object to the root and, at each level, subtracts the covers of the siblings
// drawn later. An empty result means fully hidden: a 100 by 100 place whose lower half is covered
// leaves 100 by 50. It reads cover_, so the answer reflects the latest placing.
std::vector<Rect> StagePainter::shownParts(const DisplayObject& object, const Rect& place) {
    std::vector<Rect> shown{place}, rest;
    for (const DisplayObject* node = &object; const Group* parent = node->parent(); node = parent) {
        const auto& siblings = parent->children();
        auto it =
            std::find_if(siblings.begin(), siblings.end(), [&](const auto& s) { return s.get() == node; });
        if (it == siblings.end()) break;
        for (++it; it != siblings.end() && !shown.empty(); ++it) {
            const Rect& cover = (*it)->cover_;
            if (cover.empty()) continue;
            rest.clear();
            for (const Rect& r : shown) addOutside(r, cover, rest);
            // Returning the uncut place is always sufficient, as it contains each part that shows.
            if (rest.size() > kMostBands) return {place};
            shown.swap(rest);
        }
    }
    return shown;
}

bool StagePainter::mayShow(const DisplayObject& object, const Group& root, Size screen, ShowTest test) {
    const DisplayObject* top = &object;
    for (const DisplayObject* node = &object; node; node = node->parent()) {
        // An ancestor with zero alpha always hides the object; the object's own zero alpha counts
        // only when the test asks for it.
        if (!node->visible_ || (node->alpha_ <= 0 && (node != &object || test.ownAlpha))) return false;
        top = node;
    }
    // An object whose topmost ancestor is not this root is not on the stage.
    if (top != &root) return false;
    const auto bounds = object.drawnBounds();
    // Without known bounds nothing can be ruled out.
    if (!bounds) return true;
    const Rect place = object.stageTransform().mapBounds(*bounds).grown(kMargin);
    if (test.onScreen && place.intersect({0, 0, screen.width, screen.height}).empty()) return false;
    return !shownParts(object, place).empty();
}

// Runs after place has finished, because a sibling further up the stack may get its new cover only
// after the damage below it was noted.
void StagePainter::collectDamage() {
    for (const Pending& p : pending_)
        if (!p.place.empty())
            for (const Rect& r : shownParts(*p.source, p.place)) damage_.add(r);
    pending_.clear();
}

void StagePainter::paintAll(Group& root, Renderer& renderer, const std::function<void()>& beforePresent) {
    place(root, {}, 1, kEverywhere, true);
    // Placing with moved set reports no changed boxes, but the lost places of removed children are
    // still queued; the full redraw makes them needless.
    pending_.clear();
    damage_.clear();
    root.clearChanges();
    drawWhole(root, renderer);
    if (beforePresent) beforePresent();
    renderer.endFrame();
}

// Leaves the frame open: the caller ends it, which lets paintAll run its callback between drawing
// and endFrame. Empty lastRegions_ go with a whole frame.
void StagePainter::drawWhole(Group& root, Renderer& renderer) {
    lastRegions_.clear();
    ++stats_.wholeFrames;
    renderer.beginFrame();
    root.drawWithin(renderer, rootState(root), kEverywhere);
}

bool StagePainter::paintChanges(Group& root, Size screen, Renderer& renderer) {
    if (!root.hasChanges()) return false;
    root.clearChanges();
    damage_.clear();
    // With moved unset, only changed branches are walked.
    place(root, {}, 1, kEverywhere, false);
    collectDamage();
    const Rect whole{0, 0, screen.width, screen.height};
    std::vector<Rect> regions;
    if (!damage_.wholeScreen())
        for (const Rect& r : damage_.rects())
            if (const Rect shown = r.intersect(whole); !shown.empty()) regions.push_back(shown);
    damage_.clear();
    if (regions.empty() && !damage_.wholeScreen()) return false;
    double area = 0;
    for (const Rect& r : regions) area += r.width * r.height;
    // The renderer is asked last, so a partial frame is begun only when there are regions and
    // their summed area is small enough. If it declines, the whole frame is drawn.
    const bool partial = !regions.empty() && area < kWholeFrameShare * whole.width * whole.height &&
                         renderer.beginPartialFrame();
    if (!partial) {
        drawWhole(root, renderer);
        renderer.endFrame();
        return true;
    }
    ++stats_.partialFrames;
    lastRegions_.clear();
    for (const Rect& r : regions) {
        const Rect cleared = renderer.beginRegion(r);
        lastRegions_.push_back(cleared);
        // Uses the rectangle beginRegion returned instead of the requested one, so objects are
        // chosen for the area the renderer really works on.
        root.drawWithin(renderer, rootState(root), cleared);
        renderer.endRegion();
    }
    // Must come before endFrame, as it reads the partial frame and then draws a whole one in its
    // place.
    if (checking_) check(root, renderer);
    renderer.endFrame();
    return true;
}

void StagePainter::check(Group& root, Renderer& renderer) {
    int width = 0;
    if (!renderer.readFrame(partialPixels_, width)) return;
    renderer.beginFrame();
    // Draws without a region, so stale painted_ boxes cannot leave anything out of the reference
    // picture.
    root.draw(renderer, rootState(root));
    if (!renderer.readFrame(wholePixels_, width) || width <= 0) return;
    ++stats_.checkedFrames;
    if (partialPixels_ == wholePixels_) return;
    ++stats_.mismatchedFrames;
    // The box of the differing pixels, in output pixels.
    const auto w = static_cast<std::size_t>(width);
    // left starts one past the last column so that the first difference replaces it.
    std::size_t left = w, top = 0, right = 0, bottom = 0, count = 0;
    for (std::size_t i = 0; i < std::min(partialPixels_.size(), wholePixels_.size()); ++i) {
        if (partialPixels_[i] == wholePixels_[i]) continue;
        // Pixels are visited row by row, so the first difference gives the top row and the latest
        // one the bottom. At width 100, index 205 is row 2, column 5.
        if (!count++) top = i / w;
        left = std::min(left, i % w);
        right = std::max(right, i % w);
        bottom = i / w;
    }
    log_.error("a partial frame differs from the whole frame",
               {{"pixels", count}, {"x", left}, {"y", top}, {"right", right}, {"bottom", bottom}});
}

}  // namespace platform
