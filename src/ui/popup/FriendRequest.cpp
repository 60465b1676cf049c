/*
 * Shows the overlay in which a player types a name and sends a friend request. `open` hands the
 * popup two callbacks: `build`, which makes the field and buttons, and a cleanup that drops them.
 * Confirm and cancel both end in `closeOverlay`, the first only once the server has answered. A
 * token made on each opening ties a reply to the opening that sent it.
 */
#include "ui/popup/FriendRequest.hpp"

#include "Client.hpp"
#include "platform/native/NativeUi.hpp"
#include "ui/control/SlotFrame.hpp"

namespace ui::popup {

namespace {

using libs::enum_::MyButtonType;

constexpr double kInset = 30;
constexpr double kDescTop = 30, kFieldTop = 110, kButtonsTop = 215, kButtonGap = 20;
constexpr double kTextSize = 22;

}  // namespace

FriendRequest::FriendRequest(Client& client)
    : client_(client),
      overlay_(client.controls, "FRIENDTALPOREQUEST"),
      service_(libs::model::ModelContext::of(client)) {}

void FriendRequest::open() {
    // A second call while the overlay is up is ignored, so the live field and token aren't
    // replaced.
    if (overlay_.activity()) return;
    overlay_.open(
        [this](control::BasePopup& frame, const std::function<void()>& close) { build(frame, close); },
        [this] {
            // Expiring the token makes a reply that arrives after closing go unheeded.
            openToken_.reset();
            close_ = nullptr;
            // The focus is taken from the field before it is removed. The members are then reset,
            // so `confirm` finds no field until the next `build`.
            client_.platform.nativeUi.setKeyboardFocus(nullptr);
            if (field_) field_->removeSelf();
            field_.reset();
            confirm_.reset();
            cancel_.reset();
        });
}

void FriendRequest::build(control::BasePopup& frame, const std::function<void()>& close) {
    close_ = close;
    // A new token for each opening: a late reply to an earlier one finds its own token expired
    // even if the overlay is open again.
    openToken_ = std::make_shared<char>();
    const auto& p = frame.getPos();
    frame.insert(client_.labels.create({.text = client_.text.getDesc("UI", "TEXT_INPUT_MONARCHNAME"),
                                        .x = p.x + kInset,
                                        .y = p.y + kDescTop,
                                        .size = kTextSize,
                                        .width = static_cast<double>(p.w) - 2 * kInset,
                                        .height = 0}));
    // The field is set from the right edge, the label from the left, both with the same inset.
    const double fieldLeft = p.x + p.w - kInset - kFieldWidth;
    frame.insert(client_.labels.create({.text = client_.text.getName("UI", "TEXT_MONARCHNAME"),
                                        .x = p.x + kInset,
                                        .y = p.y + kFieldTop + (kFieldHeight - kTextSize) / 2,
                                        .size = kTextSize}));
    field_ = client_.platform.nativeUi.newTextField({.x = fieldLeft,
                                                     .y = p.y + kFieldTop,
                                                     .width = kFieldWidth,
                                                     .height = kFieldHeight,
                                                     .font = "NanumGothicBold",
                                                     .fontSize = kFieldSize,
                                                     .inputType = platform::InputType::Default});
    confirm_ = control::MyButton::create(client_.controls, MyButtonType::GREEN_NORMAL,
                                         client_.text.getName("UI", "BUTTON_CONFIRM"));
    cancel_ = control::MyButton::create(client_.controls, MyButtonType::GREEN_NORMAL,
                                        client_.text.getName("UI", "BUTTON_CANCEL"));
    // Both buttons have the same type, so the confirm button's width stands for both when the pair
    // is centred: two of 200 take 420 with the gap.
    const double width = confirm_->buttonWidth() * 2 + kButtonGap;
    confirm_->setPosition(p.x + (p.w - width) / 2, p.y + kButtonsTop);
    cancel_->setPosition(confirm_->x() + confirm_->buttonWidth() + kButtonGap, p.y + kButtonsTop);
    confirm_->addTapListener([this](const platform::TapEvent&) {
        confirm();
        return true;
    });
    cancel_->addTapListener([this](const platform::TapEvent&) {
        closeOverlay();
        return true;
    });
    frame.insert(confirm_);
    frame.insert(cancel_);
    // A tap on the frame takes the focus from the field.
    frame.setTapCallback([this] { client_.platform.nativeUi.setKeyboardFocus(nullptr); });
}

void FriendRequest::confirm() {
    // With an empty field nothing is sent and the overlay stays open.
    if (!field_ || field_->text().empty()) return;
    std::weak_ptr<char> open = openToken_;
    service_.frRequest(field_->text(), [this, open](const libs::service::ServiceValue& reply) {
        // The token is tested before any member is used, as the reply may come after this object
        // has gone.
        if (open.expired()) return;
        // Any reply closes the overlay, and an error code is then shown as an alert after it.
        closeOverlay();
        if (reply.isCode()) client_.baseFunction.alert(client_.text.getErrorMsg(reply.value()));
    });
}

void FriendRequest::closeOverlay() {
    // Closing clears close_, so the close runs from a copy that outlives it.
    if (const auto close = close_) close();
}

}  // namespace ui::popup
