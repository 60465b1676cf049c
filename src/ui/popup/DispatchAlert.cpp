/*
 * Shows four dispatch options in an overlay and, after a confirmation, sends the dispatch request
 * for the chosen one. open() stores the request and the caller's completion, build() draws the
 * buttons and gives the open ones a listener, and ask() confirms, closes the overlay and sends.
 * The stored request, completion and close function are shared between these steps, so open() has
 * to come first.
 */
#include "ui/popup/DispatchAlert.hpp"

#include "Client.hpp"
#include "cls/utils/JsonRead.hpp"
#include "libs/enum/MyColorCode.hpp"

namespace ui::popup {

using cls::utils::jsonInt;
using libs::enum_::MyColorCode::get;
using nlohmann::json;

namespace {

// Places inside the frame, from its top-left corner.
constexpr double kCoinY = 24, kCoinIcon = 32, kFirstRowY = 80, kRowStep = 130, kColumnGap = 20;
constexpr double kCaptionSize = 20, kPriceSize = 18, kVipSize = 16;
constexpr const char* kCoinIconPath = "res/image/ui/ingame/ingame_icon_coin.png";

}  // namespace

DispatchAlert::DispatchAlert(Client& client)
    : client_(client),
      dispatches_(libs::model::ModelContext::of(client)),
      vip_(libs::model::ModelContext::of(client)),
      overlay_(client.controls, "DISPATCHALERT") {}

void DispatchAlert::open(const json& dispatch, Completion completedAct1) {
    // Leaving before the assignments keeps the request and the completion of the dialog already
    // open; a second call cannot swap them under it.
    if (overlay_.activity()) return;
    dispatch_ = dispatch;
    completion_ = std::move(completedAct1);
    overlay_.open(
        [this](control::BasePopup& frame, const std::function<void()>& close) { build(frame, close); },
        [this] {
            // Clean-up when the overlay closes: option() returns null from then on, and no button
            // of the old frame is kept alive from here.
            close_ = nullptr;
            for (auto& button : buttons_) button.reset();
        });
}

void DispatchAlert::build(control::BasePopup& frame, const std::function<void()>& close) {
    // Kept so that ask(), which runs later from a tap, can close the overlay.
    close_ = close;
    const auto& labels = client_.controls.labels;
    const auto& text = client_.text;
    const auto& p = frame.getPos();
    const json& user = client_.masterData.User;
    frame.insert(
        client_.imageEx.newImage(kCoinIconPath, p.x + p.w / 2 - 60, p.y + kCoinY, kCoinIcon, kCoinIcon));
    frame.insert(labels.create({.text = std::to_string(jsonInt(user, "Coin")),
                                .x = p.x + p.w / 2 - 60 + kCoinIcon + 8,
                                .y = p.y + kCoinY + 4,
                                .size = kCaptionSize,
                                .color = get("WHITE")}));
    for (std::size_t id = 0; id < kOptions.size(); ++id) {
        const Option& option = kOptions[id];
        auto button = control::MyButton::create(client_.controls, control::MyButtonType::VIP, "");
        const double w = button->buttonWidth(), h = button->buttonHeight();
        // Two columns around the centre line: even ids end 10 units left of it and odd ids start
        // 10 units right of it. With id / 2 as the row, options 0 and 1 stand at y 80, options 2
        // and 3 at y 210.
        const double x = p.x + p.w / 2 + (id % 2 == 0 ? -kColumnGap / 2 - w : kColumnGap / 2);
        const double y = p.y + kFirstRowY + kRowStep * static_cast<double>(id / 2);
        button->setPosition(x, y);
        button->insert(labels.create({.text = text.getName("UI", option.caption),
                                      .x = w / 2,
                                      .y = 8,
                                      .size = kCaptionSize,
                                      .color = get("WHITE"),
                                      .align = cls::utils::Align::Center}));
        // The free option has act 0 and skips the lookup. It shows a price of 0, as does an option
        // whose act has no row.
        const auto row = option.coinAct ? client_.commonService.getCoin(option.coinAct) : std::nullopt;
        button->insert(client_.imageEx.newImage(kCoinIconPath, w / 2 - 30, h / 2 - 4, 24, 24));
        button->insert(labels.create({.text = std::to_string(row ? jsonInt(*row, "coin") : 0),
                                      .x = w / 2,
                                      .y = h / 2 - 2,
                                      .size = kPriceSize,
                                      .color = get("YELLOW")}));
        // A requirement of 0 or less adds no caption. Otherwise the caption is in the error colour
        // while the player's grade is below it: grade 2 against a required 3, for instance.
        const int required = vip_.getReqVipLv(option.vip);
        if (required > 0)
            button->insert(labels.create(
                {.text = text.getName("UI", "TEXT_DISPATCH_VIP_BONUS", {std::to_string(required)}),
                 .x = w / 2,
                 .y = h - kVipSize - 6,
                 .size = kVipSize,
                 .color = jsonInt(user, "Vip") < required ? get("error") : get("WHITE"),
                 .align = cls::utils::Align::Center}));
        // Option 0 is open without asking the service; the others need a validation that equals
        // true.
        const bool open = id == 0 || vip_.getValidation(option.vip) == true;
        button->setDisable(!open);
        // A closed option gets no listener at all, so it cannot reach ask() however a disabled
        // button treats taps.
        if (open)
            button->addTapListener([this, id](const platform::TapEvent&) {
                ask(static_cast<int>(id));
                return true;
            });
        frame.insert(button);
        buttons_[id] = button;
    }
    frame.toFrontCloseButton();
}

void DispatchAlert::ask(int optionId) {
    client_.alert.create(client_.alert.label("이 영웅을 파견보냅니다."), client_.alert.confirmCancel(),
                         [this, optionId](int button) {
                             // Only button 1 goes on; any other answer leaves the option dialog
                             // open for another choice.
                             if (button != 1) return;
                             const json& user = client_.masterData.User;
                             const int64_t heroId = jsonInt(dispatch_, "heroId");
                             // The default of -1 stands for a user record without this field, so a
                             // normal hero id does not match it. On a match the player is told,
                             // the dialog closes and nothing is sent.
                             if (heroId == jsonInt(user, "DefHeroId", -1)) {
                                 client_.baseFunction.alert(client_.text.getDesc("UI", "TEXT_DEFNOMINATED"));
                                 // Called through a local copy, because closing sets close_ to
                                 // null and would otherwise destroy the function while it is
                                 // running.
                                 if (const auto close = close_; close) close();
                                 return;
                             }
                             // Closed first: the start's reply belongs to the dispatch screen that asked,
                             // not to this dialog (the close clears `close_` while it runs).
                             const int region = static_cast<int>(jsonInt(dispatch_, "regionId"));
                             const int hour = static_cast<int>(jsonInt(dispatch_, "hour"));
                             // Copied before the close, since a closed dialog can be opened again
                             // with another completion before the reply arrives.
                             const auto completion = completion_;
                             if (const auto close = close_; close) close();
                             dispatches_.dispatchStart(static_cast<int>(heroId), region, hour, optionId,
                                                       completion);
                         });
}

}  // namespace ui::popup
