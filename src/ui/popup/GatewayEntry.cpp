/*
 * Runs the entry screen of either ladder from a GatewayLadder that supplies texts, counters and
 * destinations. buildContent creates the widgets, and update then sets them from the user record:
 * it opens the join button, opens the reset button instead, or moves on to the list. Joining
 * stores the returned user record before navigating; a reset asks for confirmation, goes through
 * the client's cooldown reset and then runs update again.
 */
#include "ui/popup/GatewayEntry.hpp"

#include "Client.hpp"
#include "libs/enum/MyColorCode.hpp"

namespace ui::popup {

namespace {

using libs::enum_::MyColorCode::get;
using nlohmann::json;

constexpr double kTitleTop = 26, kDescTop = 76, kLineTop = 196, kButtonBottom = 30, kInset = 30;
constexpr double kTitleSize = 28, kDescSize = 20;

}  // namespace

GatewayEntry::GatewayEntry(Client& client, const GatewayLadder& ladder)
    : PopupScene(client.controls, "GATEWAY", {}),
      client_(client),
      ladder_(ladder),
      service_(libs::model::ModelContext::of(client)) {}

void GatewayEntry::buildContent(control::BasePopup& frame, const platform::SceneParams&) {
    const auto& text = context().text;
    const auto& labels = context().labels;
    const auto& p = frame.getPos();
    insertLadderTitle(context(), frame, ladder_.title, kTitleTop, kTitleSize);
    frame.insert(labels.create({.text = text.getName("UI", ladder_.description),
                                .x = p.x + kInset,
                                .y = p.y + kDescTop,
                                .size = kDescSize,
                                .color = get("content"),
                                .width = p.w - 2 * kInset,
                                .height = 0}));
    // Holds a blank until update writes whether the day's entry is still open.
    entryLine_ = labels.create({.text = " ",
                                .x = p.x + p.w / 2,
                                .y = p.y + kLineTop,
                                .size = kDescSize,
                                .color = get("content"),
                                .align = cls::utils::Align::Center});
    frame.insert(entryLine_);

    join_ = control::MyButton::create(context(), control::MyButtonType::GREEN_NORMAL,
                                      text.getName("UI", "TEXT_JOINING"));
    rank_ = control::MyButton::create(context(), control::MyButtonType::GREEN_NORMAL,
                                      text.getName("UI", "BUTTON_RANK"));
    reset_ = control::MyButton::create(context(), control::MyButtonType::RESET);
    const double bottom = p.y + p.h - kButtonBottom;
    join_->setPosition(p.x + kInset, bottom - join_->buttonHeight());
    rank_->setPosition(p.x + p.w - kInset - rank_->buttonWidth(), bottom - rank_->buttonHeight());
    reset_->setPosition(p.x + p.w / 2 - reset_->buttonWidth() / 2, p.y + kLineTop + 32);
    join_->addTapListener([this](const platform::TapEvent&) {
        tapJoin();
        return true;
    });
    rank_->addTapListener([this](const platform::TapEvent&) {
        client_.myLink.go(ladder_.goRank);
        return true;
    });
    // Stays disabled until update finds a used entry with no run under way.
    reset_->setDisable(true);
    frame.insert(join_);
    frame.insert(rank_);
    frame.insert(reset_);
    // The tutorial slot calls tapJoin directly, and the weak pointer to alive_ expires with this
    // screen, so a late call does nothing. The hardcore ladder registers no slot.
    if (!ladder_.isHardcore())
        holdTutorialSlot(client_.platform.loop.lifetimes(), client_.hooks.tutorial.GatewaySlot,
                         [alive = std::weak_ptr<char>(alive_), this] {
                             if (!alive.expired()) tapJoin();
                         });
}

void GatewayEntry::refresh(control::BasePopup&, const platform::SceneParams&) {
    update();
}

void GatewayEntry::update() {
    if (!join_) return;
    // Each pass drops the previous reset listener first; without this, repeated updates would
    // stack listeners and one tap would run tapReset more than once.
    if (resetTap_) reset_->removeListener(resetTap_);
    resetTap_ = 0;
    reset_->setDisable(true);
    join_->setDisable(false);
    const json& user = client_.masterData.User;
    const bool entryUsed = ladder_.entriesToday(user) != 0;
    // -1 means no run. With counter -1 and one entry today, join is off and reset on; with -1 and
    // no entry, join stays on; any other counter, such as 0, goes straight to the list.
    if (ladder_.runCounter(user) == -1) {
        if (entryUsed) {
            join_->setDisable(true);
            reset_->setDisable(false);
            resetTap_ = reset_->addTapListener([this](const platform::TapEvent&) {
                tapReset();
                return true;
            });
        }
    } else {
        client_.myLink.go(ladder_.goList);
    }
    entryLine_->update(context().text.getName(
        "UI", entryUsed ? "HARDCOREGATEWAY_ENTER_DISABLE" : "HARDCOREGATEWAY_ENTER_ENABLE"));
    if (auto* frame = content()) frame->toFrontCloseButton();
}

void GatewayEntry::tapJoin() {
    // Checked here too because the tutorial slot reaches this method without going through the
    // button.
    if (ladder_.entriesToday(client_.masterData.User) != 0) return;
    ladder_.start(service_, [this](std::optional<json> user, int code) {
        // Without a user record the error text is shown, the master data stays as it was and no
        // navigation follows.
        if (!user) {
            client_.baseFunction.alert(client_.text.getErrorMsg(code));
            return;
        }
        client_.masterData.update(*user);
        client_.myLink.go(ladder_.goList);
    });
}

void GatewayEntry::tapReset() {
    if (reset_->getDisabled()) return;
    // Either step may answer after the screen is gone, so alive is tested on confirmation and
    // again after the cooldown reset before this is touched.
    ladder_.askReset(client_, [this, alive = std::weak_ptr<char>(alive_)] {
        if (alive.expired()) return;
        client_.baseFunction.resetCooltime(std::string(ladder_.entryScene), ladder_.coinAct(), [this, alive] {
            if (!alive.expired()) update();
        });
    });
}

void GatewayEntry::goBack() {
    client_.myLink.goTownFade();
}

}  // namespace ui::popup
