/*
 * Points the player at a sequence of places: a finger when the place is on the screen, a bobbing
 * arrow at the edge when it is not. `create` builds a hidden group and clears all earlier state,
 * so points are pushed after it; `next` and `prev` then step through them and `move` shows the
 * current one. `origin_` keeps that point in the coordinates of the base, from which
 * `moveCallback` works out the screen position again after the base has moved or been scaled.
 */
#include "ui/control/Arrow.hpp"

#include <cmath>

#include "cls/utils/ImageEx.hpp"
#include "platform/loop/EventLoop.hpp"
#include "platform/sprite/SheetCache.hpp"

namespace ui::control {

namespace {

constexpr const char* kFingerSheet = "finger";
constexpr const char* kFingerAnimation = "finger";
constexpr const char* kArrowImage = "arrow.png";
constexpr double kLeftEdgeTurn = 0, kRightEdgeTurn = 180, kTopEdgeTurn = -90, kBottomEdgeTurn = 90;

}  // namespace

Arrow::~Arrow() {
    // The tap listener and the bob hold a raw `this`, so the group and the transition have to go
    // before the object does.
    remove();
}

void Arrow::create(std::shared_ptr<platform::Group> base) {
    remove();
    group_ = platform::Group::create();
    group_->setName("arrow");
    fingerSheet_ = c_.sheets.open(kFingerSheet);
    // Sheet and sprite may both be missing; the group then works without a finger, and later code
    // tests `finger_` before using it.
    if (fingerSheet_) finger_ = fingerSheet_->newSprite(kFingerAnimation);
    if (finger_) {
        group_->insert(finger_);
        std::weak_ptr<platform::Sprite> weak = finger_;
        finger_->addSpriteListener([weak](const platform::SpriteEvent& event) {
            // Playing again at each end makes the animation loop. The weak pointer keeps the
            // sprite from owning itself through its listener.
            if (event.phase != "end") return;
            if (auto sprite = weak.lock()) sprite->play();
        });
        finger_->play();
    }
    arrow_ = c_.images.newImage(kArrowImage, kTip.x - kArrowWidth, kTip.y - kArrowHeight / 2, kArrowWidth,
                                kArrowHeight);
    arrow_->setVisible(false);
    group_->insert(arrow_);
    // Position and rotation of the group refer to this point, so setting the position puts the tip
    // on the target.
    group_->setReferencePointAt(kTip);
    group_->setPosition(kHiddenX, 0);
    group_->setVisible(false);
    group_->addTapListener([this](const platform::TapEvent&) {
        // Without a handler the tap is reported as not handled.
        if (!onTap_) return false;
        const auto onTap = onTap_;  // it may replace itself
        onTap();
        return true;
    });
    c_.loop.stage().root().insert(group_);
    correct(std::move(base));
}

void Arrow::remove() {
    // The bob must stop while `arrow_` still exists, since stopBob also puts the image back at its
    // resting place.
    stopBob();
    if (group_) group_->removeSelf();
    group_.reset();
    finger_.reset();
    arrow_.reset();
    // The sprite is removed and released before the sheet it came from is disposed.
    if (fingerSheet_) fingerSheet_->dispose();
    fingerSheet_.reset();
    table_.clear();
    // `pointer_` counts from 1; 0 means that no point has been shown yet.
    pointer_ = prevpointer_ = 0;
    activity_ = false;
    origin_ = {0, 0};
    base_.reset();
    rx_ = ry_ = 1;
    baserotate_ = 0;
}

void Arrow::push(double x, double y) {
    table_.push_back({x, y});
}

void Arrow::next() {
    prevpointer_ = pointer_;
    // With two points the calls give 1, 2, 2, and the last one moves nothing. An empty table
    // leaves the pointer at 0.
    pointer_ = std::min(pointer_ + 1, static_cast<int>(table_.size()));
    if (pointer_ != prevpointer_) move();
}

void Arrow::prev() {
    prevpointer_ = pointer_;
    pointer_ = std::max(pointer_ - 1, 1);
    // The floor of 1 names no point in an empty table, hence the test against the size.
    if (pointer_ != prevpointer_ && pointer_ <= static_cast<int>(table_.size())) move();
}

std::optional<std::pair<platform::Point, double>> Arrow::edgeFor(platform::Point p) const {
    const double w = c_.loop.stage().contentWidth(), h = c_.loop.stage().contentHeight();
    // Only x decides here: a point within the screen's width gets no edge, whatever its y.
    if (p.x >= 0 && p.x <= w) return std::nullopt;
    const double dx = p.x - w / 2, dy = p.y - h / 2;
    // The angle from the centre is compared with that of the screen's diagonal. On a 960 by 640
    // screen the point (1200, 320) has angle 0 and gives the middle of the right side, (960, 320),
    // with a turn of 180.
    const double a = std::atan2(std::abs(dy), std::abs(dx)), b = std::atan2(h, w);
    // Level with the centre or on the diagonal, the point leaves through the side it lies beyond.
    if (a <= b)
        return dx < 0 ? std::pair{platform::Point{0, h / 2}, kLeftEdgeTurn}
                      : std::pair{platform::Point{w, h / 2}, kRightEdgeTurn};
    return dy < 0 ? std::pair{platform::Point{w / 2, 0}, kTopEdgeTurn}
                  : std::pair{platform::Point{w / 2, h}, kBottomEdgeTurn};
}

void Arrow::move() {
    if (!group_ || pointer_ < 1 || pointer_ > static_cast<int>(table_.size())) return;
    const platform::Point p = table_[static_cast<std::size_t>(pointer_ - 1)];
    // Only a step from the unset pointer shows the group; later steps leave a group hidden through
    // `visible` hidden.
    if (prevpointer_ == 0) group_->setVisible(true);
    origin_ = p;
    if (const auto edge = edgeFor(p)) {
        // showEdgeArrow sets no rotation, so the turn for the side is set here.
        group_->setRotation(edge->second);
        showEdgeArrow(edge->first);
        return;
    }
    showFinger(p, baserotate_);
}

void Arrow::showFinger(platform::Point at, double rotation) {
    if (finger_) finger_->setVisible(true);
    arrow_->setVisible(false);
    stopBob();
    group_->setRotation(rotation);
    group_->setPosition(at.x, at.y);
}

void Arrow::showEdgeArrow(platform::Point at) {
    if (finger_) finger_->setVisible(false);
    arrow_->setVisible(true);
    // moveCallback may come here many times in a row, and a running bob must go on instead of
    // being started again.
    if (!bob_.isActive()) bob(true);
    group_->setPosition(at.x, at.y);
}

void Arrow::bob(bool left) {
    const double rest = kTip.x - kArrowWidth;
    // Each run ends by starting the one in the other direction, so the arrow swings between its
    // rest and `kBob` to the left until stopBob cancels it.
    bob_ = c_.loop.transitions().to(
        arrow_,
        {.timeMs = kBobMs, .x = left ? rest - kBob : rest, .onComplete = [this, left] { bob(!left); }});
}

void Arrow::stopBob() {
    // Cancelled first, or the transition could move the arrow away from the resting place set
    // next.
    bob_.cancel();
    if (arrow_) arrow_->setX(kTip.x - kArrowWidth);
}

void Arrow::rotate(double degrees) {
    // The angle counts from the base rotation and does not add up: two calls with 10 leave the
    // group 10 degrees from it.
    if (group_) group_->setRotation(baserotate_ + degrees);
}

void Arrow::transition(platform::TransitionParams params) {
    if (group_) c_.loop.transitions().to(group_, std::move(params));
}

std::pair<double, double> Arrow::reverse(std::optional<double> xs, std::optional<double> ys) {
    // x comes first because the turn chosen for y depends on the new `rx_`. With both at -1 the
    // base rotation is `kMirroredTurn`; with x at 1 and y at -1 it is the negative. The group's y
    // scale is not touched.
    if (xs) {
        rx_ = *xs;
        if (group_) group_->setXScale(*xs);
    }
    if (ys) {
        ry_ = *ys;
        baserotate_ = *ys == 1 ? 0 : (rx_ == 1 ? -kMirroredTurn : kMirroredTurn);
        rotate(0);
    }
    return {rx_, ry_};
}

bool Arrow::active(std::optional<bool> flag) {
    if (flag) activity_ = *flag;
    return activity_;
}

bool Arrow::visible(std::optional<bool> flag) {
    if (!group_) return false;
    if (flag) group_->setVisible(*flag);
    return group_->isVisible();
}

platform::Point Arrow::pos(std::optional<double> x, std::optional<double> y) {
    if (!group_) return {0, 0};
    if (x) group_->setX(*x);
    if (y) group_->setY(*y);
    return {group_->x(), group_->y()};
}

platform::Point Arrow::originalpos(std::optional<double> x, std::optional<double> y) {
    // Changes the stored point alone; the group stays put until moveCallback places it again.
    if (x) origin_.x = *x;
    if (y) origin_.y = *y;
    return origin_;
}

platform::Size Arrow::size() const {
    return group_ ? platform::Size{group_->width(), group_->height()} : platform::Size{0, 0};
}

void Arrow::moveCallback() {
    if (!base_ || !activity_ || !group_) return;
    const platform::Group* wrapper = base_->parent();
    if (!wrapper) return;
    const double w = c_.loop.stage().contentWidth(), h = c_.loop.stage().contentHeight();
    const double sx = wrapper->xScale(), sy = wrapper->yScale();
    // The screen's top left corner in the base's coordinates. With the wrapper at (-200, -100),
    // scale 2 and the base at (0, 0) it is (100, 50), so the point (300, 200) appears on the
    // screen at (400, 300).
    const double left = -wrapper->x() / sx - base_->x(), top = -wrapper->y() / sy - base_->y();
    const platform::Point s{(origin_.x - left) * sx, (origin_.y - top) * sy};
    const bool inside =
        origin_.x >= left && origin_.x <= left + w / sx && origin_.y >= top && origin_.y <= top + h / sy;
    if (inside) {
        showFinger(s, baserotate_);
        return;
    }
    // Where the ray from the screen centre through the point leaves the screen.
    const double dx = s.x - w / 2, dy = s.y - h / 2;
    // Starts at the corner on the point's side; a point exactly on the diagonal keeps it.
    platform::Point edge{dx < 0 ? 0 : w, dy < 0 ? 0 : h};
    const double a = std::atan2(std::abs(dy), std::abs(dx)), b = std::atan2(h, w);
    // For s = (1200, 420) on a 960 by 640 screen, dx is 720 and dy is 100, so the ray leaves
    // through the right side at y = 420 - 240 * 100 / 720, about 386.7.
    if (a < b)
        edge.y = dy / dx * (edge.x - s.x) + s.y;
    else if (a > b)
        edge.x = dx / dy * (edge.y - s.y) + s.x;
    showEdgeArrow(edge);
}

void Arrow::flickCallback(platform::TransitionParams params) {
    if (!base_ || !activity_ || !group_) return;
    const platform::Group* wrapper = base_->parent();
    const double sx = wrapper ? wrapper->xScale() : 1, sy = wrapper ? wrapper->yScale() : 1;
    // Turns the base's target into the group's: the group moves by the base's shift times the
    // scale. A base going from 0 to -100 at scale 2 takes a group at 400 to 200.
    if (params.x) params.x = (*params.x - base_->x()) * sx + group_->x();
    if (params.y) params.y = (*params.y - base_->y()) * sy + group_->y();
    // Unless the caller brings its own completion, the end of the move places the pointer afresh
    // and chooses between finger and edge arrow.
    if (!params.onComplete) params.onComplete = [this] { moveCallback(); };
    c_.loop.transitions().to(group_, std::move(params));
}

}  // namespace ui::control
