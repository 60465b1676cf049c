#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "cls/utils/MyLabel.hpp"
#include "cls/utils/MyTimeLabel.hpp"
#include "libs/enum/ButtonData.hpp"
#include "libs/utils/BaseFunction.hpp"
#include "platform/display/Group.hpp"
#include "platform/display/Image.hpp"
#include "platform/sprite/Sprite.hpp"
#include "platform/time/Transitions.hpp"
#include "ui/control/ControlContext.hpp"

namespace platform {
class SheetCache;
class SpriteFactory;
}  // namespace platform
namespace ui {
class MasterData;
}

namespace ui::control {

// What the menu's buttons are made with: the widget context, the user record (mail count, cool-times) and
// the sheets of the quest button's sparkle.
struct MenuKit {
    const ControlContext& controls;
    const ui::MasterData& masterData;
    platform::SheetCache& sheets;
};

// The mail count of the badge: the first three entries of `NewsCnt`.
int mailCount(const ui::MasterData& masterData);
// The badge text of a count: the count, or "+99" above 99.
std::string mailBadgeText(int count);
// Seconds left of a cool-time act (`CooltimeActType`): its `Remain` less the time since the record came.
int64_t cooltimeLeft(const ui::MasterData& masterData, int act);

// A large icon button of the HUD and the context menu, made from a `ButtonData` record: a transparent strip,
// the icon, the caption and the extras of its id (the mail badge, a cool-time plate, the quest sparkle). It
// starts parked below the menu's visible part and slides up to its place.
class MenuButton : public platform::Group {
  public:
    static constexpr double kParkedY = 250;
    static constexpr int64_t kSlideMs = 200;
    static constexpr double kStripWidth = 101;
    static constexpr double kIconX = 5;
    static constexpr double kCaptionSize = 23;
    static constexpr double kPlateX = 20, kPlateWidth = 101, kPlateHeight = 31, kCountdownSize = 22;
    static constexpr double kSparkleX = -15, kSparkleY = -21;

    // `genButton`.
    static std::shared_ptr<MenuButton> create(const MenuKit& kit, const libs::enum_::ButtonRecord& record);
    // The images a button of the record is built with: the icon and, for a cool-time act, its plate. The
    // mail badge comes only with mail, the sparkle is a sheet's.
    static std::vector<std::string> pictures(const libs::enum_::ButtonRecord& record);

    int id() const { return id_; }
    const std::string& name() const { return name_; }
    const libs::enum_::IconSize& iconSize() const { return size_; }
    // Where a slide-in ends: 34 for a 150-high icon, 72 for a 110-high one (the same baseline).
    double restY() const;
    bool isParked() const { return y() > restY(); }

    // The feature gate's marks; taps of an inactive button open the access dialog, its touches are
    // swallowed.
    libs::utils::Activity activity;
    bool isActivity() const { return activity.isActivity; }

    // Slides a parked button to its place in 200 ms, then shows its extras and runs `after`; a button that
    // is up does nothing.
    void show(std::function<void()> after = {});
    // Stops a running countdown and slides the button back down in 200 ms.
    void hide();
    void setLabel(std::string_view text);
    // Shows or hides the badge or plate; a plate shows only while its cool-time runs.
    void showExtra(bool flag);

    // The mail badge's count, when the button has a badge.
    void updateBadge(int count);
    // Starts the plate's countdown from the time left, or hides the plate when none is left.
    void startCooltime(int64_t seconds);
    bool cooltimeEnded() const { return cooltimeEnded_; }

    // The quest button's sparkle: true shows and plays it, false hides it; `deleteEffect` removes it and
    // gives its sheet back.
    void showEffect(bool flag = true);
    void deleteEffect();

    // The strip and the icon: the extras and a long caption take no room in a row.
    platform::Rect localBounds() const override {
        return {0, 0, kIconX + size_.w, static_cast<double>(size_.h)};
    }

    const cls::utils::Label& caption() const { return *caption_; }
    const platform::Image* badge() const { return bgExtra_.get(); }
    const cls::utils::Label* badgeText() const { return txtExtra_.get(); }
    const platform::Image* plate() const { return plate_.get(); }
    const cls::utils::MyTimeLabel* countdown() const { return countdown_.get(); }
    const platform::Sprite* effect() const { return effect_.get(); }

  private:
    explicit MenuButton(const MenuKit& kit) : kit_(kit) {}
    void build(const libs::enum_::ButtonRecord& record);
    void makeBadge();
    void makePlate(int act);
    void makeSparkle();
    void slideTo(double y, std::function<void()> done);

    MenuKit kit_;
    int id_ = 0;
    std::string name_;
    libs::enum_::IconSize size_;
    std::shared_ptr<cls::utils::Label> caption_;
    std::shared_ptr<platform::Image> bgExtra_;
    std::shared_ptr<cls::utils::Label> txtExtra_;
    std::shared_ptr<platform::Image> plate_;
    std::shared_ptr<cls::utils::MyTimeLabel> countdown_;
    bool cooltimeEnded_ = true;
    std::shared_ptr<platform::SpriteFactory> sparkleSheet_;
    std::shared_ptr<platform::Sprite> effect_;
    platform::TransitionHandle slide_;
};

}  // namespace ui::control
