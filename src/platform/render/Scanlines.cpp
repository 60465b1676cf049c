/*
 * Converts convex polygons in output pixels into horizontal runs of pixels, sampling each row at
 * its centre line. rowsOf picks the rows shared by polygon and clip, crossing finds where the
 * centre line enters and leaves, and addSpan rounds both ends and cuts them to the clip. Both ends
 * are rounded by the same rule, so shapes that share an edge neither overlap nor leave a gap.
 */
#include "platform/render/Scanlines.hpp"

#include <algorithm>
#include <cmath>
#include <optional>

namespace platform {

namespace {

struct Interval {
    double left, right;
};

// Where the horizontal line at y crosses a convex polygon.
std::optional<Interval> crossing(const std::vector<Point>& polygon, double y) {
    std::optional<Interval> found;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Point a = polygon[i], b = polygon[(i + 1) % polygon.size()];
        // Horizontal edges are skipped here too, so the division below never has a zero divisor.
        if ((y < a.y) == (y < b.y)) continue;  // the edge does not span y (half-open, so vertices count once)
        const double x = a.x + (y - a.y) / (b.y - a.y) * (b.x - a.x);
        found = found ? Interval{std::min(found->left, x), std::max(found->right, x)} : Interval{x, x};
    }
    return found;
}

// The first pixel whose centre is at or right of x.
int firstPixelFrom(double x) {
    // A centre exactly on x counts: 2.5 gives pixel 2, while 2.6 gives pixel 3.
    return static_cast<int>(std::ceil(x - 0.5));
}

void addSpan(int y, double left, double right, const Rect& clip, std::vector<PixelSpan>& spans) {
    // The right end is exclusive: from 1.2 to 4.5 gives from = 1 and to = 4, so pixels 1, 2 and 3
    // are filled and pixel 4, centred on 4.5, is left to the neighbour.
    const int from = std::max(firstPixelFrom(left), static_cast<int>(std::ceil(clip.x)));
    const int to = std::min(firstPixelFrom(right), static_cast<int>(std::floor(clip.right())));
    if (to > from) spans.push_back({from, y, to - from});
}

// The rows whose centres may lie inside the polygon and the clip.
std::pair<int, int> rowsOf(const std::vector<Point>& polygon, const Rect& clip) {
    // Starting with the range inside out means an empty polygon yields no rows.
    double top = clip.bottom(), bottom = clip.y;
    for (const Point& p : polygon) {
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    return {std::max(firstPixelFrom(top), static_cast<int>(std::ceil(clip.y))),
            std::min(firstPixelFrom(bottom), static_cast<int>(std::floor(clip.bottom())))};
}

}  // namespace

std::vector<Point> roundedOutline(const Rect& rect, double radius, int segmentsPerCorner) {
    // Capped at half the shorter side so that corner arcs cannot overlap: a 10 x 4 rectangle asked
    // for radius 5 gets 2.
    const double r = std::clamp(radius, 0.0, std::min(rect.width, rect.height) / 2);
    // Corner centres clockwise from the top-left, each with the angle its arc starts at (y grows downwards).
    const struct {
        double cx, cy, start;
    } corners[] = {
        {rect.x + r, rect.y + r, M_PI},
        {rect.right() - r, rect.y + r, 1.5 * M_PI},
        {rect.right() - r, rect.bottom() - r, 0},
        {rect.x + r, rect.bottom() - r, 0.5 * M_PI},
    };
    std::vector<Point> outline;
    outline.reserve(static_cast<std::size_t>(4 * (segmentsPerCorner + 1)));
    for (const auto& corner : corners) {
        for (int i = 0; i <= segmentsPerCorner; ++i) {
            // Both ends of each arc are included, and segmentsPerCorner must be at least 1 because
            // it divides here.
            const double angle = corner.start + 0.5 * M_PI * i / segmentsPerCorner;
            outline.push_back({corner.cx + r * std::cos(angle), corner.cy + r * std::sin(angle)});
        }
    }
    return outline;
}

// A quarter arc is radius * pi / 2 long, hence the division by 6: radius 10 gives ceil(5.24) = 6
// segments.
int segmentsForRadius(double outputRadius) {
    // About one segment per 3 pixels of arc.
    return std::clamp(static_cast<int>(std::ceil(outputRadius * M_PI / 6)), 1, 32);
}

void fillConvex(const std::vector<Point>& polygon, const Rect& clip, std::vector<PixelSpan>& spans) {
    const auto [first, last] = rowsOf(polygon, clip);
    for (int y = first; y < last; ++y)
        if (const auto span = crossing(polygon, y + 0.5)) addSpan(y, span->left, span->right, clip, spans);
}

void fillRing(const std::vector<Point>& outer, const std::vector<Point>& inner, const Rect& clip,
              std::vector<PixelSpan>& spans) {
    const auto [first, last] = rowsOf(outer, clip);
    for (int y = first; y < last; ++y) {
        const auto out = crossing(outer, y + 0.5);
        if (!out) continue;
        const auto in = crossing(inner, y + 0.5);
        // The row misses the hole, as above or below it, so it is one unbroken run.
        if (!in || in->right <= in->left) {
            addSpan(y, out->left, out->right, clip, spans);
            continue;
        }
        addSpan(y, out->left, std::max(out->left, in->left), clip, spans);
        addSpan(y, std::min(out->right, in->right), out->right, clip, spans);
    }
}

std::vector<Point> segmentQuad(Point from, Point to, double width) {
    const double dx = to.x - from.x, dy = to.y - from.y, length = std::hypot(dx, dy);
    // A segment without length has no direction; the empty polygon returned fills nothing.
    if (length == 0) return {};
    // From (0, 0) to (10, 0) with width 2, u is (1, 0) and n is (0, 1), so the corners are (-1,
    // 1), (11, 1), (11, -1) and (-1, -1).
    const double ux = dx / length * width / 2, uy = dy / length * width / 2;  // along the segment
    const double nx = -uy, ny = ux;                                           // across it
    return {{from.x - ux + nx, from.y - uy + ny},
            {to.x + ux + nx, to.y + uy + ny},
            {to.x + ux - nx, to.y + uy - ny},
            {from.x - ux - nx, from.y - uy - ny}};
}

}  // namespace platform
