#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/display/Group.hpp"
#include "platform/display/Image.hpp"
#include "platform/sprite/Sprite.hpp"
#include "platform/time/Transitions.hpp"

namespace platform {
class EventLoop;
class SheetCache;
class SpriteFactory;
}  // namespace platform
namespace cls::utils {
class ImageEx;
}

namespace ui::control {

// The tutorial's pointer: a looping pointing finger with its tip on a point of the screen, or, for a point
// beyond the left or right edge, a bobbing arrow on the screen edge towards it. It steps through a list of
// points. In map-following mode it tracks a point of the pannable town map. One pointer at a time.
class Arrow {
  public:
    struct Context {
        platform::EventLoop& loop;
        const cls::utils::ImageEx& images;
        platform::SheetCache& sheets;
    };

    static constexpr platform::Point kTip{186, 248};  // where the group sits on its target
    static constexpr double kHiddenX = -5000;
    static constexpr double kArrowWidth = 96, kArrowHeight = 106;
    static constexpr double kBob = 50;
    static constexpr int64_t kBobMs = 500;
    static constexpr double kMirroredTurn = 100;

    explicit Arrow(Context context) : c_(context) {}
    ~Arrow();
    Arrow(const Arrow&) = delete;
    Arrow& operator=(const Arrow&) = delete;

    // `new`: removes any pointer, builds a hidden one and follows `base` when given.
    void create(std::shared_ptr<platform::Group> base = nullptr);
    // `delete`: removes the pointer and resets the state; the tap callback stays.
    void remove();
    void push(double x, double y);
    void next();
    void prev();
    // Places the pointer for the current point.
    void move();
    void rotate(double degrees);
    void transition(platform::TransitionParams params);
    void setFunction(std::function<void()> onTap) { onTap_ = std::move(onTap); }
    // Mirrors the pointer; returns the mirror factors.
    std::pair<double, double> reverse(std::optional<double> xs = std::nullopt,
                                      std::optional<double> ys = std::nullopt);
    bool active(std::optional<bool> flag = std::nullopt);
    bool visible(std::optional<bool> flag = std::nullopt);
    platform::Point pos(std::optional<double> x = std::nullopt, std::optional<double> y = std::nullopt);
    platform::Point originalpos(std::optional<double> x = std::nullopt,
                                std::optional<double> y = std::nullopt);
    void correct(std::shared_ptr<platform::Group> base) { base_ = std::move(base); }

    // Reports of the followed map: every drag and pinch step; the end of a flick (target x or y and time).
    void moveCallback();
    void flickCallback(platform::TransitionParams params);

    platform::Group* group() const { return group_.get(); }
    const platform::Sprite* finger() const { return finger_.get(); }
    const platform::Image* edgeArrow() const { return arrow_.get(); }
    bool bobbing() const { return bob_.isActive(); }
    const std::vector<platform::Point>& points() const { return table_; }
    int pointer() const { return pointer_; }
    double baseRotate() const { return baserotate_; }
    platform::Size size() const;

  private:
    void showFinger(platform::Point at, double rotation);
    void showEdgeArrow(platform::Point at);
    void bob(bool left);
    void stopBob();
    // The screen's edge point towards an off-screen point, and the angle of the arrow there.
    std::optional<std::pair<platform::Point, double>> edgeFor(platform::Point p) const;

    Context c_;
    std::vector<platform::Point> table_;
    int pointer_ = 0;
    int prevpointer_ = 0;
    bool activity_ = false;
    platform::Point origin_;  // (ox, oy)
    std::shared_ptr<platform::Group> base_;
    double rx_ = 1, ry_ = 1;
    double baserotate_ = 0;
    std::function<void()> onTap_;
    std::shared_ptr<platform::Group> group_;
    std::shared_ptr<platform::SpriteFactory> fingerSheet_;
    std::shared_ptr<platform::Sprite> finger_;
    std::shared_ptr<platform::Image> arrow_;
    platform::TransitionHandle bob_;
};

}  // namespace ui::control
