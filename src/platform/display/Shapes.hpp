#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/display/DisplayObject.hpp"
#include "platform/render/Renderer.hpp"

namespace platform {

// Filled and stroked rectangle, rounded rectangle or circle.
class Shape : public DisplayObject {
  public:
    static std::shared_ptr<Shape> rect(double x, double y, double width, double height);
    static std::shared_ptr<Shape> roundedRect(double x, double y, double width, double height, double radius);
    // Placed by its centre, like the engine's circles.
    static std::shared_ptr<Shape> circle(double x, double y, double radius);

    void setFillColor(const Color& color);
    void setFilled(bool filled);
    void setStrokeColor(const Color& color);
    void setStrokeWidth(double width);
    const Color& fillColor() const { return draw_.fill; }

    void setSize(double width, double height) override;
    Rect localBounds() const override { return draw_.bounds; }
    // The bounds and the outer half of the stroke.
    std::optional<Rect> drawnBounds() const override;
    // A filled rectangle of an opaque colour, a rounded one inside its corners.
    std::optional<Rect> opaqueBounds() const override;
    void draw(Renderer& renderer, const DrawState& state) const override;

  private:
    Shape() = default;
    ShapeDraw draw_;
};

// A polyline in the coordinates of its first point.
class Line : public DisplayObject {
  public:
    static std::shared_ptr<Line> create(Point from, Point to);
    void append(Point to);
    void setColor(const Color& color);
    void setWidth(double width);

    Rect localBounds() const override;
    std::optional<Rect> drawnBounds() const override;
    void draw(Renderer& renderer, const DrawState& state) const override;

  private:
    Line() = default;
    LineDraw draw_;
};

}  // namespace platform
