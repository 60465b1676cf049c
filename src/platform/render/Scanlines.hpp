#pragma once

#include <vector>

#include "platform/display/Geometry.hpp"

namespace platform {

// A run of whole pixels on one row.
struct PixelSpan {
    int x = 0;
    int y = 0;
    int width = 0;
};

// Clockwise outline of a rectangle with rounded corners, the same number of points whatever the radius (a
// radius of 0 repeats each corner point).
std::vector<Point> roundedOutline(const Rect& rect, double radius, int segmentsPerCorner);
// Segments per corner that keep an arc of this radius (in output pixels) smooth.
int segmentsForRadius(double outputRadius);

// The pixels whose centres lie inside a convex polygon (in output pixels), within the clip, appended to
// spans.
void fillConvex(const std::vector<Point>& polygon, const Rect& clip, std::vector<PixelSpan>& spans);
// The pixels inside the convex outer polygon and outside the convex inner one.
void fillRing(const std::vector<Point>& outer, const std::vector<Point>& inner, const Rect& clip,
              std::vector<PixelSpan>& spans);
// The four corners of a segment of the given width, extended by half the width at both ends so that the
// segments of a polyline overlap at their joints.
std::vector<Point> segmentQuad(Point from, Point to, double width);

}  // namespace platform
