/*
 * Moves one group, the view, to show different parts of a world, with named layers as its
 * children. Positions are those of the view and not of the point looked at, so looking further
 * right makes x smaller. Following, dragging and animation all write the view's position;
 * following and dragging clamp it, while a plain move or an animation does not. Layers take their
 * places from the view only when the parallax step runs, which update() does last.
 */
#include "cls/utils/Camera.hpp"

#include <algorithm>
#include <cmath>

#include "platform/log/Logger.hpp"

namespace cls::utils {

namespace {

const platform::Logger& log() {
    static const platform::Logger logger("Camera");
    return logger;
}

void reportMissingLayer(const std::string& name) {
    log().warn("Camera: Layer not found - " + name);
}

// Within [-(extent - offset - screen), limit]: beyond the near limit to it, else beyond the far one to it.
double clampAxis(double value, double limit, double extent, double offset, double screen) {
    const double far = extent - offset - screen;
    if (value > limit) return limit;
    if (std::abs(value) > far) return -far;
    return value;
}

}  // namespace

Camera::Camera(const platform::Stage& stage, platform::Transitions& transitions)
    : stage_(stage), transitions_(transitions), view_(platform::Group::create()) {}

// The pointer leads into `layers_`, so it holds only until a layer is added or removed. Null means
// that the name is unknown.
const Camera::Layer* Camera::findLayer(const std::string& name) const {
    const auto it =
        std::find_if(layers_.begin(), layers_.end(), [&](const Layer& l) { return l.name == name; });
    return it == layers_.end() ? nullptr : &*it;
}

void Camera::addObject(const std::string& layer, const std::shared_ptr<platform::DisplayObject>& object) {
    if (const Layer* found = findLayer(layer))
        found->group->insert(object);
    else
        reportMissingLayer(layer);
}

void Camera::addObject(const std::shared_ptr<platform::DisplayObject>& object) {
    view_->insert(object);
}

void Camera::removeObject(const std::string& layer, const std::shared_ptr<platform::DisplayObject>& object) {
    const Layer* found = findLayer(layer);
    if (!found) {
        reportMissingLayer(layer);
        return;
    }
    // An object that sits in another group, or in none, is left alone, so a wrong layer name
    // cannot take it out of its real place.
    if (object && object->parent() == found->group.get()) object->removeSelf();
}

void Camera::removeObject(const std::shared_ptr<platform::DisplayObject>& object) {
    if (object && object->parent() == view_.get()) object->removeSelf();
}

std::shared_ptr<platform::Group> Camera::newLayer(const std::string& name, double factor) {
    // Removing the old entry first keeps names unique, which findLayer relies on as it returns the
    // first match. The old group also leaves the view here, or it would still be drawn with no
    // name to reach it by.
    std::erase_if(layers_, [&](const Layer& l) {
        if (l.name != name) return false;
        l.group->removeSelf();
        return true;
    });
    auto group = platform::Group::create();
    view_->insert(group);
    layers_.push_back({name, group, factor});
    return group;
}

std::shared_ptr<platform::Group> Camera::getLayer(const std::string& name) const {
    const Layer* found = findLayer(name);
    return found ? found->group : nullptr;
}

// Unlike adding or removing objects, the three visibility methods ignore an unknown name without
// logging it.
void Camera::showLayer(const std::string& name) {
    if (const Layer* found = findLayer(name)) found->group->setVisible(true);
}

void Camera::hideLayer(const std::string& name) {
    if (const Layer* found = findLayer(name)) found->group->setVisible(false);
}

void Camera::toggleVisibility(const std::string& name) {
    if (const Layer* found = findLayer(name)) found->group->setVisible(!found->group->isVisible());
}

void Camera::move(std::optional<double> dx, std::optional<double> dy) {
    view_->setPosition(view_->x() + dx.value_or(0), view_->y() + dy.value_or(0));
}

// scale(2) doubles both axes, while leaving out sx and giving 3 for sy stretches only the height.
// The factors build on the current scale, whereas setScale replaces it.
void Camera::scale(std::optional<double> sx, std::optional<double> sy) {
    const double x = sx.value_or(1);
    view_->setScale(view_->xScale() * x, view_->yScale() * sy.value_or(x));
}

void Camera::rotate(double degrees) {
    view_->setRotation(view_->rotation() + degrees);
}

void Camera::setRotation(double degrees) {
    view_->setRotation(degrees);
}

double Camera::getRotation() const {
    return view_->rotation();
}

void Camera::show() {
    view_->setVisible(true);
}

void Camera::hide() {
    view_->setVisible(false);
}

platform::Point Camera::getPosition() const {
    return {view_->x(), view_->y()};
}

platform::Point Camera::getScale() const {
    return {view_->xScale(), view_->yScale()};
}

void Camera::setScale(double sx, double sy) {
    view_->setScale(sx, sy);
}

// Only stores the bounds, with no offset. The view stays where it is until the next setPosition or
// drag clamps it.
void Camera::setClampingBounds(double x, double y, double width, double height) {
    bounds_ = CameraBounds{{x, y, width, height}, {0, 0}};
}

platform::Point Camera::clampPosition(double x, double y, const std::optional<CameraBounds>& bounds) const {
    if (!bounds) return {x, y};
    const platform::Rect& area = bounds->area;
    return {clampAxis(x, area.x, area.width, bounds->offset.x, stage_.contentWidth()),
            clampAxis(y, area.y, area.height, bounds->offset.y, stage_.contentHeight())};
}

// On a screen 800 wide, the point x = 1000 gives 400 - 1000 = -600: the view moves left until the
// point lies at the middle.
platform::Point Camera::calculateViewpoint(std::optional<double> x, std::optional<double> y) const {
    const platform::Rect own = view_->localBounds();
    return {stage_.contentWidth() / 2 - x.value_or(own.x + own.width / 2),
            stage_.contentHeight() / 2 - y.value_or(own.y + own.height / 2)};
}

void Camera::clampToBounds() {
    if (!bounds_) return;
    const platform::Point clamped = clampPosition(view_->x(), view_->y(), bounds_);
    view_->setPosition(clamped.x, clamped.y);
}

void Camera::setPosition(double x, double y) {
    const platform::Point viewpoint = calculateViewpoint(x, y);
    // Rounding down puts the view on whole units, -12.5 becoming -13. Clamping comes afterwards so
    // that rounding cannot push the view back over an edge.
    view_->setPosition(std::floor(viewpoint.x), std::floor(viewpoint.y));
    clampToBounds();
}

// Held weakly, so following an object does not keep it alive. Passing null stops the following.
void Camera::setFocus(const std::shared_ptr<platform::DisplayObject>& object, platform::Point offset) {
    focus_ = object;
    focusOffset_ = offset;
}

void Camera::update() {
    if (const auto focus = focus_.lock(); focus && !focus->isRemoved())
        setPosition(focus->x() + focusOffset_.x, focus->y() + focusOffset_.y);
    // Must come after the view has moved, since the layers are placed from its new position. It
    // runs without a focus too, so layers also catch up with moves, drags and animations.
    updateParallaxPositions();
}

void Camera::updateParallaxPositions() {
    // The layers are children of the view, so this shift adds to the view's own. With the view at
    // -200 and unscaled, a factor of 0.5 puts the layer at -100 inside it and so at -300 on the
    // screen; a factor of 0 simply moves with the view.
    for (const Layer& layer : layers_)
        layer.group->setPosition(view_->x() * layer.factor, view_->y() * layer.factor);
}

platform::TransitionHandle Camera::transitionTo(platform::TransitionParams params) {
    // The old animation ends first, or two would write to the same group. The targets are then
    // scaled: at a scale of 2, x = -100 animates to -200.
    animation_.cancel();
    if (params.x) *params.x *= view_->xScale();
    if (params.y) *params.y *= view_->yScale();
    animation_ = transitions_.to(view_, std::move(params));
    return animation_;
}

void Camera::drag(const platform::TouchEvent& event) {
    animation_.cancel();
    // The touch's distance from the view, kept for the whole drag. With the view at -100 and a
    // touch at 300 it is 400, so moving to 350 puts the view at -50.
    const platform::Point fromView{event.x - view_->x(), event.y - view_->y()};
    switch (event.phase) {
        case platform::TouchPhase::Began:
            dragOffset_ = fromView;
            break;
        case platform::TouchPhase::Moved:
            // A drag whose start was not seen here begins at its first move, so the view does not
            // jump.
            if (!dragOffset_) dragOffset_ = fromView;
            view_->setPosition(event.x - dragOffset_->x, event.y - dragOffset_->y);
            break;
        case platform::TouchPhase::Ended:
        case platform::TouchPhase::Cancelled:
            dragOffset_.reset();
            break;
    }
    // Only the view is clamped, not the stored distance, so a finger dragged past an edge must
    // come back as far before the view moves again.
    clampToBounds();
}

platform::Size Camera::getContentSize() const {
    // A size set by hand wins over the measured size of the view.
    return contentSize_.value_or(platform::Size{view_->width(), view_->height()});
}

void Camera::setContentSize(double width, double height) {
    contentSize_ = platform::Size{width, height};
}

platform::Point Camera::convertScreenToWorldPosition(double x, double y, bool centred) const {
    // Undoes the view's shift and then its scale. With the view at -600 and a scale of 2, the
    // screen point 400 gives 1000 / 2 = 500; `centred` on a screen 800 wide makes it 900.
    platform::Point world{(x - view_->x()) / view_->xScale(), (y - view_->y()) / view_->yScale()};
    if (centred) {
        world.x += stage_.contentWidth() / 2;
        world.y += stage_.contentHeight() / 2;
    }
    return world;
}

// The animation is cancelled first so that it stops moving a group that is being removed. The
// bounds, the focus and the view object itself are kept.
void Camera::cleanUp() {
    animation_.cancel();
    for (const Layer& layer : layers_) layer.group->removeSelf();
    layers_.clear();
    view_->removeSelf();
}

}  // namespace cls::utils
