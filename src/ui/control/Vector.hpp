#pragma once

namespace ui::control {

// A 2-D vector value.
struct Vector {
    double x = 0;
    double y = 0;

    static Vector create(double x, double y) { return {x, y}; }

    Vector operator+(const Vector& o) const { return {x + o.x, y + o.y}; }
    Vector operator-(const Vector& o) const { return {x - o.x, y - o.y}; }
    Vector operator*(double k) const { return {x * k, y * k}; }
    Vector operator/(double k) const { return {x / k, y / k}; }
    bool operator==(const Vector&) const = default;

    double length() const;
    // The vector divided by its length; the zero vector stays zero.
    Vector unit() const;

    static double dot(const Vector& a, const Vector& b) { return a.x * b.x + a.y * b.y; }
    // In radians; 0 when either vector is zero.
    static double angle(const Vector& a, const Vector& b);
};

}  // namespace ui::control
