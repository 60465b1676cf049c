#include "ui/control/Vector.hpp"

#include <algorithm>
#include <cmath>

namespace ui::control {

double Vector::length() const {
    return std::hypot(x, y);
}

Vector Vector::unit() const {
    const double l = length();
    return l == 0 ? Vector{} : *this / l;
}

double Vector::angle(const Vector& a, const Vector& b) {
    const double lengths = a.length() * b.length();
    if (lengths == 0) return 0;
    // Rounding can put the cosine of parallel vectors a hair beyond ±1.
    return std::acos(std::clamp(dot(a, b) / lengths, -1.0, 1.0));
}

}  // namespace ui::control
