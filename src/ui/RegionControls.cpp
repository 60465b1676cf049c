/*
 * Builds a group of five on-screen controls over a map and switches them between hidden and shown.
 * The constructor creates them at alpha 0 inside one group and inserts that group into the parent,
 * so nothing is seen until appear runs. updateGauge writes the gauge text and also gives the
 * refill button its place. The player's taps go out through the functions in Actions, which are
 * moved into the listeners.
 */
#include "ui/RegionControls.hpp"

#include <cmath>

#include "libs/enum/MyColorCode.hpp"

namespace ui {

namespace {

// A tap listener that runs the action and never passes the tap on to the map.
platform::TapListener swallowing(std::function<void()> action) {
    // An empty action still consumes the tap, because true is returned either way.
    return [action = std::move(action)](const platform::TapEvent&) {
        if (action) action();
        return true;
    };
}

}  // namespace

RegionControls::RegionControls(const control::ControlContext& context, platform::Group& parent,
                               const std::string& regionName, Actions actions)
    : context_(context), group_(platform::Group::create()) {
    group_->setName("Region.controls");
    const double width = context.contentWidth(), height = context.contentHeight();
    const auto& caption = context.text.getName("UI", "BUTTONDATA_MAP_RESET");
    // The button is created before it is placed because its own size enters the sum: with a
    // content width of 960 and a button 200 wide, x is 960 - 20 - 200 = 740.
    reset_ = control::MyButton::create(context, control::MyButtonType::AREASEARCH, caption);
    reset_->setPosition(width - kResetRight - reset_->buttonWidth(),
                        height - kResetBottom - reset_->buttonHeight());
    reset_->addTapListener(swallowing(std::move(actions.openReset)));
    region_ = control::MyButton::create(context, control::MyButtonType::AREA, regionName);
    region_->setPosition((width - region_->buttonWidth()) / 2,
                         height - kRegionBottom - region_->buttonHeight());
    region_->addTapListener(swallowing(std::move(actions.openNavigation)));

    gaugeImage_ = context.images.newImage(kGaugeImage, kGaugeX, kGaugeY, kGaugeWidth, kGaugeHeight);
    // The text is a placeholder that stands until the first updateGauge.
    gaugeLabel_ = context.labels.create({.text = "00/00",
                                         .x = kGaugeLabelX,
                                         .y = kGaugeLabelY,
                                         .size = kGaugeLabelSize,
                                         .color = libs::enum_::MyColorCode::get("HeroName")});
    // The refilled callback is not run here but handed to the opener as its done argument. The
    // lambda keeps its own copy, so the button can be pressed again after a refill.
    refill_ = control::ProclamationButton::create(
        context, control::OrderKind::Military,
        [open = std::move(actions.openRefill), done = std::move(actions.refilled)] {
            if (open) open(done);
        });
    refill_->setScale(kRefillScale, kRefillScale);
    for (const auto& object : std::initializer_list<std::shared_ptr<platform::DisplayObject>>{
             gaugeImage_, gaugeLabel_, refill_, reset_, region_}) {
        object->setAlpha(0);
        group_->insert(object);
    }
    parent.insert(group_);
}

// Touches nothing but its own objects: it may go after the client, with the scenes of the loop.
RegionControls::~RegionControls() {
    group_->removeSelf();
}

void RegionControls::setRegionName(const std::string& name) {
    region_->update(name);
}

// Rounding down keeps a partly regained order from being counted: 12.9 of 50 reads "12/50". The
// refill goes to x = 10 + 150 = 160.
void RegionControls::updateGauge(double war, double warMax) {
    gaugeLabel_->update(std::to_string(static_cast<int64_t>(std::floor(war))) + "/" +
                        std::to_string(static_cast<int64_t>(std::floor(warMax))));
    refill_->setPosition(kGaugeX + kGaugeWidth, kGaugeY);
}

void RegionControls::appear() {
    gaugeLabel_->setAlpha(1);
    gaugeImage_->setAlpha(1);
    refill_->setAlpha(1);
    for (const auto& button : {reset_, region_}) {
        // hideButtons makes the buttons invisible as well as transparent, so visibility has to
        // come back before the fade can be seen.
        button->setVisible(true);
        context_.loop.transitions().to(button, {.timeMs = kButtonFadeMs, .alpha = 1.0});
    }
}

void RegionControls::hideButtons() {
    for (const auto& button : {reset_, region_}) {
        // A fade started by appear may still be running; it is cancelled first, or it would go on
        // raising the alpha set to 0 below.
        context_.loop.transitions().cancelFor(button.get());
        button->setAlpha(0);
        button->setVisible(false);
    }
}

}  // namespace ui
