#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/display/Geometry.hpp"
#include "platform/display/Group.hpp"
#include "platform/display/Shapes.hpp"
#include "platform/input/TouchEvent.hpp"

class Client;

namespace ui::control {

// The strip of hero portraits at the top of the hero screens: the selected hero large in the middle, the ones
// before it receding to the left, the ones after it to the right, smaller and fainter with distance. A tap on
// a neighbour or a sideways drag changes the selection; the owner hears of it before (`prepareDec`, to save
// the shown hero's state) and after (`updateDec`, to show the new hero). It sends nothing.
class HeroFace : public platform::Group {
  public:
    static constexpr double kCentreX = 177;
    static constexpr double kStepBefore = 70, kStepAfter = 90, kRise = 10, kShrink = 0.15;
    static constexpr double kMinScale = 0.05, kMinDragScale = 0.01;
    static constexpr double kNearAlpha = 0.75, kCatcherAlpha = 0.01;
    static constexpr int kVisibleReach = 2, kSnapReach = 4, kDragReach = 3;
    static constexpr double kDragStep = 200, kGlideCollect = 10, kGlideFactor = 2;
    static constexpr double kCatcherBottomGap = 200;
    static constexpr int64_t kSnapMs = 200;
    static constexpr double kRoleSize = 18, kRoleBoxAlpha = 0.5, kDebugSize = 16;

    struct Options {
        // The hero list shown, sorted in place unless `bSort` is false; null: no list. It must outlive the
        // carousel (the hero screens give `Heroes` of MasterData).
        nlohmann::json* heroData = nullptr;
        std::optional<int> selHero;
        std::function<void()> prepareDec;
        std::function<void(platform::Group* parent)> updateDec;
        double groupSubX = 0, groupSubY = 0, posX = 0, posY = 0;
        // Relative to the carousel's origin; shifted to screen coordinates when the carousel is built.
        platform::Rect touchArea{20, 0, 476, 140};
        bool bSort = true;
    };

    // Where a portrait d places after the selection rests (d < 0: before it).
    struct Pose {
        double x = 0, y = 0, scale = 1, alpha = 0;
    };
    static Pose restPose(int d);
    // While a drag follows the finger: f the accumulated movement in steps, `pivot` the last place that uses
    // the rule of the portraits before the selection.
    static Pose dragPose(int d, double f, bool afterPivot);

    static std::shared_ptr<HeroFace> create(Client& client, Options options);

    int count() const { return count_; }
    int selHero() const { return selHero_; }
    nlohmann::json& data() { return data_ ? *data_ : empty_; }
    // A new list of the same heroes in the same order (the roster's after a "Form" reply).
    void setData(nlohmann::json* list) { data_ = list; }
    const std::vector<std::shared_ptr<platform::Group>>& img() const { return img_; }
    const platform::Rect& touchArea() const { return touchArea_; }
    // Changes the selection to that place (bounded), as a tap or a drag's end does.
    void changeSelection(int target);
    // Removes listeners, portraits and the group.
    void remove();

  private:
    HeroFace(Client& client, Options options);
    void build();
    std::shared_ptr<platform::Group> portrait(const nlohmann::json& hero, int listNumber) const;
    bool inTouchArea(double x, double y) const;
    bool onTouch(const platform::TouchEvent& event);
    void glide(double change);
    void follow(double f, bool towardLater);
    void endGesture();

    Client& client_;
    Options options_;
    nlohmann::json* data_ = nullptr;
    nlohmann::json empty_ = nlohmann::json::array();
    int count_ = 0;
    int selHero_ = 1;
    platform::Rect touchArea_;
    std::vector<std::shared_ptr<platform::Group>> img_;
    std::shared_ptr<platform::Shape> catcher_;
    bool dragging_ = false;
    double lastX_ = 0, collected_ = 0, accumulated_ = 0;
};

}  // namespace ui::control
