#pragma once

#include <cstdint>
#include <optional>

namespace platform {

// The offsets scroll content may rest at along one axis: 0 shows the content's start, `min` its end.
struct AxisRange {
    double min = 0;
    double max = 0;

    static AxisRange of(double viewport, double extent) {
        return {extent > viewport ? viewport - extent : 0, 0};
    }
    bool contains(double offset) const { return offset >= min && offset <= max; }
    double clamp(double offset) const { return offset < min ? min : offset > max ? max : offset; }
    // A drag beyond the range moves the content only part of the way (rubber band); `unband` inverts it.
    double band(double raw) const;
    double unband(double offset) const;
};

// Motion of scroll content along one axis once no finger holds it: momentum slowed by friction, and glides
// (animated scrolls and the bounce back into range).
class AxisMotion {
  public:
    static constexpr double kFrameMs = 1000.0 / 60;     // friction is the speed kept per frame at 60 a second
    static constexpr double kStopSpeed = 0.02;          // pixels per millisecond below which momentum ends
    static constexpr double kOverscrollFriction = 0.6;  // further slowing while beyond the range
    static constexpr int64_t kBounceMs = 300;

    void stop();
    // Lets go of the content at `offset` with `velocity` (pixels per millisecond): beyond the range it
    // bounces back, otherwise it glides on with momentum.
    void release(double offset, double velocity, const AxisRange& range, int64_t nowMs);
    void glide(double from, double to, int64_t startMs, int64_t durationMs);
    bool isMoving() const { return velocity_ != 0 || glide_.has_value(); }
    // The offset at `nowMs`, `elapsedMs` after the previous step.
    double step(double offset, const AxisRange& range, int64_t nowMs, int64_t elapsedMs, double friction);

  private:
    struct Glide {
        double from, to;
        int64_t startMs, durationMs;
    };
    double velocity_ = 0;
    std::optional<Glide> glide_;
};

}  // namespace platform
