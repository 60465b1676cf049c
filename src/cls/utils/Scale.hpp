#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string_view>

#include "cls/utils/ScaleBounds.hpp"
#include "platform/display/Group.hpp"
#include "platform/input/Stage.hpp"
#include "platform/input/TouchEvent.hpp"
#include "platform/time/Transitions.hpp"

namespace cls::utils {

// Pan and zoom of a map group: one finger drags it, two fingers pinch-zoom it, and at every factor it keeps
// covering the screen. The map's parent is the zoom group: its position is the zoom pivot and its scale the
// zoom factor; the map's position inside it is the map offset.
class Scale {
  public:
    enum class Map { Town, Region };

    static constexpr double kMaxFactor = 1.9;
    static constexpr double kTownMinFactor = 0.71;
    static constexpr double kTownMinFactorIPad = 1.3;
    static constexpr double kRegionMinFactor = 0.639;
    static constexpr double kRegionMinFactorIPad = 0.885;
    static constexpr int64_t kScaleMs = 500;
    static constexpr int64_t kFlickMs = 200;
    static constexpr double kFlickSteps = 10;  // a flick carries the last drag step this many times further

    // The target of a flick along one axis: `x` or `y` is set.
    struct FlickParams {
        int64_t time = kFlickMs;
        std::optional<double> x;
        std::optional<double> y;
    };
    using ScaleCallback = std::function<void(platform::Group& map)>;
    using MoveCallback = std::function<void()>;
    using FlickCallback = std::function<void(const FlickParams& params)>;

    // Makes the map draggable and zoomable and registers the controller as the map's touch listener; the
    // controller lives as long as the map. The map moves into a new zoom group at (0, 0), which takes the
    // map's place in its parent (or goes on the stage when the map has none). A scene may later move the map
    // into a zoom group of its own: the controller always works on the map's current parent.
    static std::shared_ptr<Scale> decorate(const std::shared_ptr<platform::Group>& map, Map kind,
                                           platform::Stage& stage, platform::Transitions& transitions,
                                           std::string_view deviceModel);

    Scale(const Scale&) = delete;
    Scale& operator=(const Scale&) = delete;

    // The touch listener of the map; every event counts as handled. Touches whose "began" the controller
    // did not receive are ignored.
    bool touch(const platform::TouchEvent& event);
    // One drag step to the event's screen position. The first step after a touch-down only anchors.
    void move(const platform::TouchEvent& event);
    // Programmatic zoom: with dx and dy, moves the zoom group by them and the offset back; with a ratio,
    // animates the factor to the pinch's base factors (the current ones when no pinch is active) times the
    // limited ratio in 500 ms, clamping the offset at the factor in force now. A pinch that starts stops the
    // animation.
    void scale(std::optional<double> ratio, std::optional<double> dx = std::nullopt,
               std::optional<double> dy = std::nullopt);

    // After each pinch step that set a new factor.
    void setScaleCallback(ScaleCallback callback) { scaleCallback_ = std::move(callback); }
    // After each drag step and each pinch step.
    void setMoveCallback(MoveCallback callback) { moveCallback_ = std::move(callback); }
    // At the end of a touch that followed a drag step: once with the target x, once with the target y.
    void setFlickCallback(FlickCallback callback) { flickCallback_ = std::move(callback); }

    double min() const { return min_; }
    double max() const { return kMaxFactor; }
    bool isFocus() const { return isFocus_; }
    bool isPinching() const { return pinch_.has_value(); }
    int numPreviousTouches() const { return static_cast<int>(previousTouches_.size()); }

  private:
    struct Pinch {
        double distance;       // between the two fingers at the start
        platform::Point base;  // the zoom group's factors at the start
    };

    Scale(const std::shared_ptr<platform::Group>& map, double minFactor, platform::Stage& stage,
          platform::Transitions& transitions);

    void began(const platform::TouchEvent& event, int touches);
    void moved(const platform::TouchEvent& event, int touches);
    void ended(const platform::TouchEvent& event);
    void startPinch(const platform::TouchEvent& event);
    void pinchStep(const platform::TouchEvent& event);
    void flick();
    // A tracked touch other than this one, with its last recorded position.
    std::optional<platform::Point> otherTouch(int id) const;
    // The zoom factors base × ratio, the ratio limited so the x factor stays within [min, max].
    platform::Point limitedFactors(platform::Point base, double ratio) const;
    OffsetBounds boundsX(const platform::DisplayObject& zoom, const platform::DisplayObject& map) const;
    OffsetBounds boundsY(const platform::DisplayObject& zoom, const platform::DisplayObject& map) const;
    // Clamps the offset to the bounds at the current factor, x first.
    void clampOffset() const;

    platform::Ref<platform::Group> map_;
    platform::Stage& stage_;
    platform::Transitions& transitions_;
    double min_;
    platform::Point anchor_;  // 0 on an axis means no anchor
    bool isFocus_ = false;
    std::map<int, platform::Point> previousTouches_;
    std::optional<Pinch> pinch_;
    platform::Point lastStep_;
    OffsetBounds moveBoundsX_, moveBoundsY_;
    platform::TransitionHandle scaling_;
    ScaleCallback scaleCallback_;
    MoveCallback moveCallback_;
    FlickCallback flickCallback_;
};

}  // namespace cls::utils
