#pragma once

#include <functional>
#include <memory>
#include <string>

#include "cls/utils/MyLabel.hpp"
#include "platform/display/Group.hpp"
#include "platform/display/Image.hpp"
#include "ui/control/MyButton.hpp"
#include "ui/control/UseMagicGem.hpp"

namespace ui {

// The region map's controls that stay in place on the screen while the map pans and zooms: the reset
// button, the region button (named after the region shown), the war-order gauge and its gem refill button.
// They live in one group above the map and go with it.
class RegionControls {
  public:
    static constexpr double kResetRight = 20, kResetBottom = 15, kRegionBottom = 20;
    static constexpr double kGaugeX = 10, kGaugeY = 50, kGaugeWidth = 150, kGaugeHeight = 31;
    static constexpr double kGaugeLabelX = 42, kGaugeLabelY = 53, kGaugeLabelSize = 23;
    static constexpr double kRefillScale = 0.5;
    static constexpr int64_t kButtonFadeMs = 500;
    static constexpr const char* kGaugeImage = "res/image/ui/ingame/ingame_military_bg.png";

    struct Actions {
        std::function<void()> openReset;
        std::function<void()> openNavigation;
        // Opens the order refill; `done` runs after a refill was bought.
        std::function<void(std::function<void()> done)> openRefill;
        // Runs after a refill was bought.
        std::function<void()> refilled;
    };

    // Builds the controls on top of `parent` (the stage), the buttons and the gauge at alpha 0.
    RegionControls(const control::ControlContext& context, platform::Group& parent,
                   const std::string& regionName, Actions actions);
    ~RegionControls();
    RegionControls(const RegionControls&) = delete;
    RegionControls& operator=(const RegionControls&) = delete;

    void setRegionName(const std::string& name);
    // The gauge reads the orders left and their cap, rounded down, and the refill sits at its right end.
    void updateGauge(double war, double warMax);
    // The gauge at once, the two buttons fading in.
    void appear();
    // The reset and region buttons hidden (alpha 0, not visible).
    void hideButtons();

    control::MyButton& resetButton() const { return *reset_; }
    control::MyButton& regionButton() const { return *region_; }
    control::ProclamationButton& refillButton() const { return *refill_; }
    cls::utils::Label& gaugeLabel() const { return *gaugeLabel_; }
    platform::Image& gaugeImage() const { return *gaugeImage_; }
    platform::Group& group() const { return *group_; }

  private:
    const control::ControlContext& context_;
    std::shared_ptr<platform::Group> group_;
    std::shared_ptr<control::MyButton> reset_, region_;
    std::shared_ptr<control::ProclamationButton> refill_;
    std::shared_ptr<cls::utils::Label> gaugeLabel_;
    std::shared_ptr<platform::Image> gaugeImage_;
};

}  // namespace ui
