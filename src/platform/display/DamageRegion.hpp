#pragma once

#include <vector>

#include "platform/display/Geometry.hpp"

namespace platform {

// The parts of the screen a frame must draw again: a few rectangles in logical screen coordinates. Rectangles
// that overlap, or that cost little more drawn as one, are merged; past kMaxRects the two whose union wastes
// least are merged. A rectangle that cannot be bounded (infinite) makes the region the whole screen.
class DamageRegion {
  public:
    static constexpr std::size_t kMaxRects = 6;

    void add(const Rect& rect);
    void addWholeScreen() { whole_ = true; }
    bool wholeScreen() const { return whole_; }
    bool empty() const { return !whole_ && rects_.empty(); }
    const std::vector<Rect>& rects() const { return rects_; }
    // The area the rectangles cover (they do not overlap once merged).
    double area() const;
    void clear();

  private:
    void mergeAround(std::size_t index);
    void mergeCheapestPair();

    std::vector<Rect> rects_;
    bool whole_ = false;
};

}  // namespace platform
