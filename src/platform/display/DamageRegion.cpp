#include "platform/display/DamageRegion.hpp"

#include <cmath>
#include <limits>

namespace platform {

namespace {

double areaOf(const Rect& r) {
    return r.empty() ? 0 : r.width * r.height;
}

bool overlaps(const Rect& a, const Rect& b) {
    return a.x < b.right() && b.x < a.right() && a.y < b.bottom() && b.y < a.bottom();
}

// What drawing the union costs beyond drawing the two apart.
double waste(const Rect& a, const Rect& b) {
    return areaOf(a.unite(b)) - areaOf(a) - areaOf(b) + areaOf(a.intersect(b));
}

// Two rectangles are drawn as one when they overlap or when their union adds at most this share of their
// area (side by side pieces of one move).
constexpr double kMergeWaste = 0.25;

}  // namespace

void DamageRegion::add(const Rect& rect) {
    if (whole_) return;
    if (!std::isfinite(rect.x) || !std::isfinite(rect.y) || !std::isfinite(rect.width) ||
        !std::isfinite(rect.height)) {
        whole_ = true;
        return;
    }
    if (rect.empty()) return;
    rects_.push_back(rect);
    mergeAround(rects_.size() - 1);
    while (rects_.size() > kMaxRects) mergeCheapestPair();
}

void DamageRegion::mergeAround(std::size_t index) {
    // The grown rectangle may now meet others: merge until it meets none.
    bool merged = true;
    while (merged) {
        merged = false;
        for (std::size_t i = 0; i < rects_.size(); ++i) {
            if (i == index) continue;
            const Rect& a = rects_[index];
            const Rect& b = rects_[i];
            if (!overlaps(a, b) && waste(a, b) > kMergeWaste * (areaOf(a) + areaOf(b))) continue;
            rects_[index] = a.unite(b);
            rects_.erase(rects_.begin() + static_cast<std::ptrdiff_t>(i));
            if (i < index) --index;
            merged = true;
            break;
        }
    }
}

void DamageRegion::mergeCheapestPair() {
    std::size_t best = 0, other = 1;
    double least = std::numeric_limits<double>::infinity();
    for (std::size_t i = 0; i < rects_.size(); ++i)
        for (std::size_t j = i + 1; j < rects_.size(); ++j)
            if (const double w = waste(rects_[i], rects_[j]); w < least) {
                least = w;
                best = i;
                other = j;
            }
    rects_[best] = rects_[best].unite(rects_[other]);
    rects_.erase(rects_.begin() + static_cast<std::ptrdiff_t>(other));
    mergeAround(best);
}

double DamageRegion::area() const {
    double total = 0;
    for (const Rect& r : rects_) total += areaOf(r);
    return total;
}

void DamageRegion::clear() {
    rects_.clear();
    whole_ = false;
}

}  // namespace platform
