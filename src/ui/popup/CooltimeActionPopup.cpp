/*
 * Builds the common frame of a cool-time action and keeps its countdown, gauge and two buttons in
 * line with the stored user record. The widgets are built first; a refresh then clears the busy
 * state, fills them in and applies the button rule. The same rule runs again from the countdown's
 * callback and on a change of busy_. A derived class supplies the texts and the request, and must
 * end the busy state when its reply arrives.
 */
#include "ui/popup/CooltimeActionPopup.hpp"

#include <algorithm>

#include "Client.hpp"
#include "cls/utils/JsonRead.hpp"
#include "libs/enum/CooltimeActType.hpp"
#include "libs/enum/MyColorCode.hpp"
#include "platform/display/Shapes.hpp"

namespace ui::popup {

namespace {

using cls::utils::jsonNumber;

constexpr platform::Size kTitlePlateSize{354, 46};
constexpr double kTitleTop = 10;
constexpr double kPanelRadius = 10;
constexpr platform::Rect kUpperPanel{14, 54, 362, 182};
constexpr platform::Rect kLowerPanel{14, 328, 362, 82};
constexpr platform::Point kGaugeAt{14, 257};
constexpr platform::Point kCountdownAt{30, 354};
constexpr platform::Point kResetAt{305, 338};
constexpr platform::Point kExecuteAt{112, 420};
constexpr double kPanelTextLeft = 24;
// Leaves 10 free on either side of the upper panel: the text runs from 24 to 366, the panel from
// 14 to 376.
constexpr platform::Size kPanelText{342, 162};
const nlohmann::json kNeeded = {{"Gold", 30}, {"Lumber", 10}, {"Stone", 10}, {"Iron", 10}};

// The rectangle is relative to the popup's corner: with an origin of (100, 50) the upper panel is
// drawn at (114, 104).
std::shared_ptr<platform::Shape> panel(const platform::Rect& r, platform::Point origin,
                                       const platform::Color& fill, const platform::Color& stroke) {
    auto shape =
        platform::Shape::roundedRect(origin.x + r.x, origin.y + r.y, r.width, r.height, kPanelRadius);
    shape->setFillColor(fill);
    shape->setStrokeColor(stroke);
    shape->setStrokeWidth(1);
    return shape;
}

}  // namespace

// The base class reads setup before it is moved into setup_; past that point only setup_ may be
// used.
CooltimeActionPopup::CooltimeActionPopup(Client& client, CooltimeActionSetup setup)
    : PopupScene(client.controls, setup.popupType, {.openSound = setup.openSound}),
      client_(client),
      setup_(std::move(setup)) {}

void CooltimeActionPopup::buildContent(control::BasePopup& frame, const platform::SceneParams&) {
    const auto& p = frame.getPos();
    const platform::Point origin{p.x, p.y};
    frame.insert(client_.imageEx.newImage(kTitlePlate, p.x + (p.w - kTitlePlateSize.width) / 2, p.y,
                                          kTitlePlateSize.width, kTitlePlateSize.height));
    frame.insert(client_.labels.create({.text = client_.text.getName(setup_.titleType, setup_.titleKey),
                                        .x = p.x + p.w / 2,
                                        .y = p.y + kTitleTop,
                                        .size = cls::utils::H2,
                                        .align = cls::utils::Align::Center}));
    frame.insert(panel(kUpperPanel, origin, platform::Color::rgb255(245, 236, 189),
                       platform::Color::rgb255(170, 128, 81)));
    frame.insert(panel(kLowerPanel, origin, platform::Color::rgb255(140, 98, 57),
                       platform::Color::rgb255(117, 76, 36)));
    buildTexts(frame);

    gauge_ = {p.x + kGaugeAt.x, p.y + kGaugeAt.y};
    frame.insert(client_.imageEx.newImage(kGaugeBack, gauge_.x, gauge_.y, kGaugeWidth, kGaugeHeight));
    // Centred in the height of the gauge, (62 - 34) / 2 = 14 below its top; update() sets the
    // width and the left edge.
    shade_ = frame.add(client_.imageEx.newImage(
        kGaugeShade, gauge_.x, gauge_.y + (kGaugeHeight - kShadeHeight) / 2, kGaugeWidth, kShadeHeight));
    countdown_ = frame.add(cls::utils::MyTimeLabel::create(client_.labels, client_.platform.loop.timers(),
                                                           {.text = "",
                                                            .x = p.x + kCountdownAt.x,
                                                            .y = p.y + kCountdownAt.y,
                                                            .size = cls::utils::H2,
                                                            .color = setup_.countdownColor}));

    reset_ = frame.add(control::MyButton::create(client_.controls, control::MyButtonType::RESET));
    reset_->setPosition(p.x + kResetAt.x, p.y + kResetAt.y);
    reset_->addTapListener([this](const platform::TapEvent&) {
        if (!reset_->getDisabled()) onReset();
        return true;
    });
    execute_ = frame.add(control::MyButton::create(client_.controls, control::MyButtonType::GREEN_NORMAL,
                                                   client_.text.getName("UI", "BUTTON_EXECUTION")));
    execute_->setPosition(p.x + kExecuteAt.x, p.y + kExecuteAt.y);
    execute_->addTapListener([this](const platform::TapEvent&) {
        if (execute_->getDisabled()) return true;
        // Busy comes before the request, so that a reply handled within execute() can still end
        // it. Only setBusy(false) or a refresh clears the state; until then both buttons stay
        // disabled.
        setBusy(true);
        execute();
        return true;
    });
}

void CooltimeActionPopup::refresh(control::BasePopup& frame, const platform::SceneParams&) {
    frame.refreshBuilding();
    busy_ = false;
    update();
    checkValidation();
}

// The countdown's callback uses this screen, so it is cancelled when the screen stops.
void CooltimeActionPopup::stopRunning(control::BasePopup&) {
    if (countdown_) countdown_->cancel();
}

void CooltimeActionPopup::goBack() {
    client_.myLink.goTownFade();
}

// Remain is as old as the last update of the user record, so the time since then is taken off: 90
// less 30 gives 60. The result can be negative, which update() shows as 0. A slot of 0 wraps to a
// huge index and yields 0, like a slot with no entry.
int64_t CooltimeActionPopup::timeLeft() const {
    const nlohmann::json& slots = cls::utils::jsonArray(client_.masterData.User, "CoolTimeAct");
    const std::size_t index = static_cast<std::size_t>(setup_.slot - 1);  // slot n is entry n - 1
    if (index >= slots.size()) return 0;
    return static_cast<int64_t>(jsonNumber(slots[index], "Remain")) -
           client_.masterData.getTimeAfterLastUpdated();
}

void CooltimeActionPopup::update() {
    updateTexts();
    countdown_->setTimeLabel({.text = client_.text.getName("UI", "TEXT_REMAIN_TIME") + setup_.separator,
                              .remain = std::max<int64_t>(0, timeLeft()),
                              .callback = [this](cls::utils::MyTimeLabel&) { checkValidation(); }});
    const nlohmann::json& slots = cls::utils::jsonArray(client_.masterData.User, "CoolTimeAct");
    const std::size_t index = static_cast<std::size_t>(setup_.slot - 1);
    const double count = index < slots.size() ? jsonNumber(slots[index], "Count") : 0;
    // One count is worth 362 / 20 = 18.1 of width. A Count of 15 leaves 5 * 18.1 = 90.5 shaded,
    // starting 271.5 from the gauge's left edge. The clamp hides the shade for counts above 20,
    // and a slot without an entry is shaded in full.
    const double width = std::clamp(kGaugeWidth / kCountMax * (kCountMax - count), 0.0, kGaugeWidth);
    shade_->setVisible(width > 0);
    if (width > 0) {
        shade_->setSize(width, kShadeHeight);
        shade_->setX(gauge_.x + kGaugeWidth - width);
    }
}

// When not busy exactly one of the two buttons is enabled; when busy, neither is. The result tells
// the rule alone and ignores busy_. The null checks allow a call before the buttons are built.
bool CooltimeActionPopup::checkValidation() {
    const auto& validator = client_.validator;
    const bool allowed = setup_.slot == libs::enum_::CooltimeActType::Arrange
                             ? validator.checkArrange(setup_.slot, kNeeded).allowed
                             : validator.checkDonate(setup_.slot, kNeeded).allowed;
    if (execute_) execute_->setDisable(busy_ || !allowed);
    if (reset_) reset_->setDisable(busy_ || allowed);
    return allowed;
}

void CooltimeActionPopup::setBusy(bool busy) {
    busy_ = busy;
    checkValidation();
}

void CooltimeActionPopup::onReset() {
    if (!client_.hooks.useMagicGem) {
        platform::Logger("CooltimeActionPopup").warn("no gem confirmation");
        return;
    }
    // The callback captures the client and copies of the scene name and act, not this, so it does
    // not depend on the popup still being there when the player confirms.
    Client& client = client_;
    client_.hooks.useMagicGem(setup_.gemEntry,
                              [&client, scene = std::string(setup_.sceneName), act = setup_.coinAct] {
                                  client.baseFunction.resetCooltime(scene, act);
                              });
}

// The frame holds the label; the returned pointer lets a derived class change the text later in
// updateTexts().
std::shared_ptr<cls::utils::Label> CooltimeActionPopup::addPanelText(control::BasePopup& frame,
                                                                     const std::string& text,
                                                                     double top) const {
    const auto& p = frame.getPos();
    return frame.add(client_.labels.create({.text = text,
                                            .x = p.x + kPanelTextLeft,
                                            .y = p.y + top,
                                            .size = cls::utils::H3,
                                            .color = libs::enum_::MyColorCode::get("Desc"),
                                            .width = kPanelText.width,
                                            .height = kPanelText.height}));
}

// A code gives its own error text and an absent value the one for no reply; anything else counts
// as success and shows nothing. The busy state is left to the caller.
bool CooltimeActionPopup::failed(const libs::service::ServiceValue& value) const {
    if (!value.isCode() && !value.isAbsent()) return false;
    client_.baseFunction.alert(
        client_.text.getErrorMsg(value.isCode() ? value.code() : libs::service::kNoReplyCode));
    return true;
}

}  // namespace ui::popup
