/*
 * Computes where content sits along one axis, both under a finger and after it is let go. The
 * motion is at rest, carried by a velocity or on a timed glide; starting either of the last two
 * ends the other, and a velocity that dies out beyond the range turns into a glide back to the
 * nearer edge.
 */
#include "platform/widget/ScrollAxis.hpp"

#include <algorithm>
#include <cmath>

#include "platform/time/Easing.hpp"

namespace platform {

namespace {

constexpr double kRubberBand = 0.5;

}  // namespace

// With a range of -300 to 0, a raw 40 shows as 20, and `unband` turns that 20 back into 40.
double AxisRange::band(double raw) const {
    if (raw > max) return max + (raw - max) * kRubberBand;
    if (raw < min) return min + (raw - min) * kRubberBand;
    return raw;
}

double AxisRange::unband(double offset) const {
    if (offset > max) return max + (offset - max) / kRubberBand;
    if (offset < min) return min + (offset - min) / kRubberBand;
    return offset;
}

void AxisMotion::stop() {
    velocity_ = 0;
    glide_.reset();
}

void AxisMotion::release(double offset, double velocity, const AxisRange& range, int64_t nowMs) {
    stop();
    if (!range.contains(offset))
        glide(offset, range.clamp(offset), nowMs, kBounceMs);
    else if (std::abs(velocity) >= kStopSpeed)
        velocity_ = velocity;
}

void AxisMotion::glide(double from, double to, int64_t startMs, int64_t durationMs) {
    velocity_ = 0;
    // At least 1 ms, since `step` divides by the duration.
    glide_ = Glide{from, to, startMs, std::max<int64_t>(durationMs, 1)};
}

double AxisMotion::step(double offset, const AxisRange& range, int64_t nowMs, int64_t elapsedMs,
                        double friction) {
    if (glide_) {
        const double t =
            std::clamp(static_cast<double>(nowMs - glide_->startMs) / glide_->durationMs, 0.0, 1.0);
        const double at = glide_->from + (glide_->to - glide_->from) * easing::outQuad(t);
        if (t >= 1) glide_.reset();
        return at;
    }
    if (velocity_ == 0) return offset;
    const double next = offset + velocity_ * static_cast<double>(elapsedMs);
    const double frames = static_cast<double>(elapsedMs) / kFrameMs;
    // Friction is raised to the number of frames passed, so the slowing does not depend on the
    // frame rate: at 0.972, two frames' time keeps about 0.945. The cap below 1 makes momentum die
    // out whatever the option says.
    double kept = std::pow(std::clamp(friction, 0.0, 0.999), frames);
    if (!range.contains(next)) kept *= std::pow(kOverscrollFriction, frames);
    velocity_ *= kept;
    if (std::abs(velocity_) < kStopSpeed) {
        velocity_ = 0;
        if (!range.contains(next)) glide(next, range.clamp(next), nowMs, kBounceMs);
    }
    return next;
}

}  // namespace platform
