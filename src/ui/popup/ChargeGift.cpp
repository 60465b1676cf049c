/*
 * Lets the buyer type a player's name and send that player a gem pack. A tap passes through three
 * steps: the name typed is compared with the buyer's own, the server is asked for its user id, and
 * a confirmation starts the purchase with the recipient fixed to that name. The native text field
 * lives outside the overlay's frame, so it is hidden around each alert and removed by hand when
 * the overlay closes.
 */
#include "ui/popup/ChargeGift.hpp"

#include "Client.hpp"
#include "cls/utils/JsonRead.hpp"
#include "platform/native/NativeUi.hpp"

namespace ui::popup {

using libs::utils::StoreProofs;

// No recipient callback is given, because confirm passes a bound recipient with each purchase.
ChargeGift::ChargeGift(Client& client)
    : client_(client),
      overlay_(client.controls, "CHARGE"),
      store_(client, {.namedGift = true,
                      .recipient = {},
                      .credited =
                          [this](const nlohmann::json*) {
                              if (onDone_) onDone_();
                          }}),
      main_(libs::model::ModelContext::of(client), client.masterData) {}

void ChargeGift::open(std::function<void()> onDone) {
    if (overlay_.activity()) return;
    onDone_ = std::move(onDone);
    packs_ = readPacks(client_, true);
    buttons_.clear();
    packsEnabled_ = false;
    overlay_.open(
        [this](control::BasePopup& frame, const std::function<void()>& close) { build(frame, close); },
        [this] {
            // The field is gone once this has run, so a late alert callback finds field_ null in
            // showField and does nothing.
            close_ = nullptr;
            client_.platform.nativeUi.setKeyboardFocus(nullptr);
            if (field_) field_->removeSelf();
            field_.reset();
            store_.close();
        });
    if (overlay_.activity()) store_.open();
}

void ChargeGift::close() {
    // A copy again, as the closing callback resets close_ during the call.
    const auto close = close_;
    if (close) close();
}

void ChargeGift::build(control::BasePopup& frame, const std::function<void()>& close) {
    close_ = close;
    const auto& p = frame.getPos();
    field_ = client_.platform.nativeUi.newTextField({.x = p.x + 24,
                                                     .y = p.y + kFieldTop,
                                                     .width = static_cast<double>(p.w) - 48,
                                                     .height = kFieldHeight,
                                                     .fontSize = 22,
                                                     .hasBackground = false,
                                                     .placeholder = kPlaceholder});
    field_->setEditListener([this](const platform::TextEditEvent& event) { onEdit(event); });
    buttons_ = addPackButtons(client_, frame, packs_, kPackTop, [this](std::size_t i) { tapPack(i); });
    // The field starts without text, so the packs start disabled; onEdit enables them with the
    // first character.
    enablePacks(false);
    // A tap on the dim layer around the panel takes the keyboard away.
    frame.setTapCallback([this] { client_.platform.nativeUi.setKeyboardFocus(nullptr); });
}

void ChargeGift::onEdit(const platform::TextEditEvent& event) {
    // Other phases, such as the end of editing, leave the packs as they are.
    if (event.phase == platform::EditPhase::Editing || event.phase == platform::EditPhase::Began)
        enablePacks(!event.text.empty());
}

void ChargeGift::enablePacks(bool enabled) {
    // The flag is kept beside the buttons' own state because tapPack is public and can be called
    // without a button.
    packsEnabled_ = enabled;
    for (const auto& ref : buttons_)
        if (auto* button = ref.get()) button->setDisable(!enabled);
}

void ChargeGift::showField(bool shown) {
    if (field_) field_->setVisible(shown);
}

void ChargeGift::tapPack(std::size_t index) {
    if (!packsEnabled_ || index >= packs_.size() || !field_) return;
    const std::string name = field_->text();
    // The buyer's own name is refused before any request is sent.
    if (name == cls::utils::jsonText(client_.masterData.User, "Name")) {
        showField(false);
        client_.baseFunction.alert(client_.text.getErrorMsg(kOwnName), [this] { showField(true); });
        return;
    }
    if (name.empty()) return;
    const GemPack pack = packs_[index];
    // The reply may arrive after the popup has closed, hence the activity check. A positive number
    // counts as a found user: 57 leads to the confirmation, while 0, a negative code or a reply
    // that is no code shows the alert.
    main_.getUserId(name, [this, name, pack](const libs::service::ServiceValue& reply) {
        if (!overlay_.activity()) return;
        if (reply.isCode() && reply.value().get<double>() > 0) {
            confirm(name, pack);
            return;
        }
        showField(false);
        client_.alert.create(client_.alert.label(client_.text.getDesc("UI", "TEXT_NOT_USER")),
                             {client_.text.getName("UI", "BUTTON_CONFIRM")},
                             [this](int) { showField(true); });
    });
}

void ChargeGift::confirm(const std::string& name, const GemPack& pack) {
    showField(false);
    client_.alert.create(
        client_.alert.label(client_.text.getDesc("UI", "TEXT_COIN_FRIEND_PRESENT", {name, pack.coin})),
        client_.alert.confirmCancel(), [this, name, pack](int button) {
            // The field comes back whichever button was pressed; only button 1 goes on to buy.
            showField(true);
            if (button != 1) return;
            // The gift goes to the name checked, whatever is typed or confirmed before its store answers.
            recipient_ = name;
            store_.purchase(pack, ChargeStore::Recipient{StoreProofs::Recipient::Named, 0, name});
        });
}

}  // namespace ui::popup
