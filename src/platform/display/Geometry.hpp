/*
 * Supplies the plain value types for positions, boxes, colours and affine maps. A Rect holds an
 * origin and extents and derives its far edges from them, with y growing towards the bottom.
 * Affine products chain an inner map under an outer one, and mapBounds turns a mapped box back
 * into an upright Rect. Nothing is shared between values.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace platform {

struct Point {
    double x = 0;
    double y = 0;
};

struct Size {
    double width = 0;
    double height = 0;
};

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    double right() const { return x + width; }
    double bottom() const { return y + height; }
    bool empty() const { return width <= 0 || height <= 0; }
    // The left and top edges are inside, the right and bottom ones are not: with x 0 and width 10,
    // a point at 10 belongs to the next box.
    bool contains(Point p) const { return p.x >= x && p.x < right() && p.y >= y && p.y < bottom(); }
    Rect unite(const Rect& o) const;
    Rect intersect(const Rect& o) const;
    // Grown by the same amount on every side.
    Rect grown(double by) const { return {x - by, y - by, width + 2 * by, height + 2 * by}; }
};

// Empty boxes are not skipped: uniting with a default Rect stretches the result to the origin.
inline Rect Rect::unite(const Rect& o) const {
    const double l = std::min(x, o.x), t = std::min(y, o.y);
    return {l, t, std::max(right(), o.right()) - l, std::max(bottom(), o.bottom()) - t};
}

// Boxes that do not meet give an extent of zero, never a negative one: spans 0..10 and 20..30 give
// x 20, width 0.
inline Rect Rect::intersect(const Rect& o) const {
    const double l = std::max(x, o.x), t = std::max(y, o.y);
    return {l, t, std::max(0.0, std::min(right(), o.right()) - l),
            std::max(0.0, std::min(bottom(), o.bottom()) - t)};
}

// Colour with components in 0..1, as the display engine takes them.
struct Color {
    double r = 1;
    double g = 1;
    double b = 1;
    double a = 1;

    static Color rgb255(int r, int g, int b, int a = 255) {
        return {r / 255.0, g / 255.0, b / 255.0, a / 255.0};
    }
    bool operator==(const Color&) const = default;
};

// 2D affine transform: [a c tx; b d ty].
struct Affine {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Affine translation(double x, double y) { return {1, 0, 0, 1, x, y}; }
    static Affine scale(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }
    static Affine rotation(double degrees);

    // The right-hand map is applied first: scale(2, 2) * translation(3, 0) sends the origin to (6,
    // 0).
    Affine operator*(const Affine& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    double determinant() const { return a * d - b * c; }
    Affine inverse() const;
    Rect mapBounds(const Rect& r) const;
    bool isAxisAligned() const { return b == 0 && c == 0; }
};

inline Affine Affine::rotation(double degrees) {
    const double rad = degrees * M_PI / 180.0;
    const double cs = std::cos(rad), sn = std::sin(rad);
    return {cs, sn, -sn, cs, 0, 0};
}

inline Affine Affine::inverse() const {
    const double det = determinant();
    // A map that flattens the plane cannot be undone; the zero map returned here sends every point
    // to the origin.
    if (det == 0) return {0, 0, 0, 0, 0, 0};
    const double ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

// All four corners are mapped because a rotation can make any of them the outermost.
inline Rect Affine::mapBounds(const Rect& r) const {
    const Point p[4] = {apply({r.x, r.y}), apply({r.right(), r.y}), apply({r.x, r.bottom()}),
                        apply({r.right(), r.bottom()})};
    double l = p[0].x, t = p[0].y, rr = p[0].x, bb = p[0].y;
    for (const Point& q : p) {
        l = std::min(l, q.x);
        t = std::min(t, q.y);
        rr = std::max(rr, q.x);
        bb = std::max(bb, q.y);
    }
    return {l, t, rr - l, bb - t};
}

}  // namespace platform
