/*
 * Builds shapes and polylines as display objects whose geometry starts at their own origin, while
 * the object's position carries the place in the parent. Setters change the stored draw record,
 * and draw sends a copy of it with the current paint to the renderer. The drawn and opaque bounds
 * tell the painter how far the drawing reaches and what it hides.
 */
#include "platform/display/Shapes.hpp"

namespace platform {

namespace {

Paint paintOf(const DisplayObject& object, const DrawState& state) {
    return {state.transform, state.alpha, object.tint()};
}

}  // namespace

std::shared_ptr<Shape> Shape::rect(double x, double y, double width, double height) {
    auto shape = std::shared_ptr<Shape>(new Shape());
    shape->draw_.bounds = {0, 0, width, height};
    shape->initReferencePoint(ReferencePoint::TopLeft);
    shape->setPosition(x, y);
    return shape;
}

std::shared_ptr<Shape> Shape::roundedRect(double x, double y, double width, double height, double radius) {
    auto shape = rect(x, y, width, height);
    shape->draw_.kind = ShapeDraw::Kind::RoundedRect;
    shape->draw_.cornerRadius = radius;
    return shape;
}

// The box runs from 0 to twice the radius and the reference point is its centre: circle(50, 40,
// 10) covers 40..60 by 30..50.
std::shared_ptr<Shape> Shape::circle(double x, double y, double radius) {
    auto shape = std::shared_ptr<Shape>(new Shape());
    shape->draw_.kind = ShapeDraw::Kind::Circle;
    shape->draw_.bounds = {0, 0, radius * 2, radius * 2};
    shape->initReferencePoint(ReferencePoint::Center);
    shape->setPosition(x, y);
    return shape;
}

// Choosing a colour also turns filling on; setFilled(false) afterwards keeps the colour.
void Shape::setFillColor(const Color& color) {
    if (!mutable_()) return;
    draw_.fill = color;
    draw_.filled = true;
    markChanged();
}

void Shape::setFilled(bool filled) {
    assign(draw_.filled, filled);
}

void Shape::setStrokeColor(const Color& color) {
    assign(draw_.stroke, color);
}

void Shape::setStrokeWidth(double width) {
    assign(draw_.strokeWidth, width);
}

void Shape::setSize(double width, double height) {
    if (!mutable_()) return;
    draw_.bounds.width = width;
    draw_.bounds.height = height;
    markChanged();
}

std::optional<Rect> Shape::drawnBounds() const {
    // Half the stroke lies outside the edge: a 100 by 50 box with stroke width 4 draws over 104 by
    // 54.
    return draw_.bounds.grown(draw_.strokeWidth / 2);
}

std::optional<Rect> Shape::opaqueBounds() const {
    if (!draw_.filled || draw_.fill.a < 1) return std::nullopt;
    switch (draw_.kind) {
        case ShapeDraw::Kind::Rect:
            return draw_.bounds;
        case ShapeDraw::Kind::RoundedRect:
            // Shrinking by the radius leaves out the corners: 100 by 40 with radius 10 gives 80 by
            // 20. A radius of half the height leaves an empty box, which hides nothing.
            return draw_.bounds.grown(-draw_.cornerRadius);
        case ShapeDraw::Kind::Circle:
            return std::nullopt;
    }
    return std::nullopt;
}

void Shape::draw(Renderer& renderer, const DrawState& state) const {
    // The stored record stays free of paint, which depends on the state passed to this call.
    ShapeDraw d = draw_;
    d.paint = paintOf(*this, state);
    renderer.drawShape(d);
}

std::shared_ptr<Line> Line::create(Point from, Point to) {
    auto line = std::shared_ptr<Line>(new Line());
    // Points are relative to the first: from (10, 10) to (30, 15) stores (0, 0) and (20, 5).
    line->draw_.points = {{0, 0}, {to.x - from.x, to.y - from.y}};
    line->setReferencePointAt({0, 0});
    line->setPosition(from.x, from.y);
    return line;
}

void Line::append(Point to) {
    if (!mutable_()) return;
    // The new point is given in the parent's coordinates, like those of create, and is measured
    // from the line's current position.
    draw_.points.push_back({to.x - x(), to.y - y()});
    markChanged();
}

void Line::setColor(const Color& color) {
    assign(draw_.color, color);
}

void Line::setWidth(double width) {
    assign(draw_.width, width);
}

Rect Line::localBounds() const {
    // There is always a first point, as create stores two and nothing removes any. The zero-sized
    // boxes work because unite does not skip empty ones.
    Rect bounds{draw_.points.front().x, draw_.points.front().y, 0, 0};
    for (const Point& p : draw_.points) bounds = bounds.unite({p.x, p.y, 0, 0});
    return bounds;
}

// Also gives a level line, whose own bounds have no height, a box that is not empty when its width
// is positive.
std::optional<Rect> Line::drawnBounds() const {
    return localBounds().grown(draw_.width / 2);
}

void Line::draw(Renderer& renderer, const DrawState& state) const {
    LineDraw d = draw_;
    d.paint = paintOf(*this, state);
    renderer.drawLine(d);
}

}  // namespace platform
