/*
 * Shows the gem purchase popup and hands each chosen pack to ChargeStore. Opening reads the packs,
 * lets the overlay call build for the money box and pack buttons, and then opens the store;
 * closing the overlay closes the store again. The shared chargeInfo picks the pack list at opening
 * and the recipient at purchase, so it has to be set before open is called.
 */
#include "ui/popup/Charge.hpp"

#include "Client.hpp"
#include "cls/utils/JsonRead.hpp"
#include "platform/display/Shapes.hpp"

namespace ui::popup {

using libs::utils::StoreProofs;
using ui::var::ChargeInfo;

Charge::Charge(Client& client)
    : client_(client),
      overlay_(client.controls, "CHARGE"),
      store_(client,
             {.namedGift = false,
              .recipient =
                  [&client] {
                      // Runs when the store starts a purchase, not at construction, so the friend
                      // charged for is the one chargeInfo holds at that moment.
                      const ChargeInfo& info = client.var.chargeInfo;
                      if (info.type == ChargeInfo::kForFriend)
                          return ChargeStore::Recipient{StoreProofs::Recipient::Friend, info.friendId, ""};
                      return ChargeStore::Recipient{};
                  },
              .credited =
                  [this](const nlohmann::json* user) {
                      // The user is null for an App Store charge or one already credited; the
                      // label then stays as it is, while onDone_ still runs.
                      if (user) showMoney();
                      if (onDone_) onDone_();
                  }}) {}

void Charge::open(std::function<void()> onDone) {
    if (overlay_.activity()) return;
    onDone_ = std::move(onDone);
    packs_ = readPacks(client_, client_.var.chargeInfo.type == ChargeInfo::kForFriend);
    buttons_.clear();
    overlay_.open(
        [this](control::BasePopup& frame, const std::function<void()>& close) { build(frame, close); },
        [this] {
            close_ = nullptr;
            store_.close();
        });
    // Checked again because the overlay may not have opened; only its closing callback closes the
    // store.
    if (overlay_.activity()) store_.open();
}

void Charge::close() {
    // Called through a copy, since the closing callback clears close_ while the call is still
    // running.
    const auto close = close_;
    if (close) close();
}

void Charge::build(control::BasePopup& frame, const std::function<void()>& close) {
    close_ = close;
    const auto& p = frame.getPos();
    auto box = platform::Shape::roundedRect(p.x + 24, p.y + kMoneyTop, p.w - 48, kMoneyHeight, 8);
    box->setFillColor(platform::Color::rgb255(30, 22, 14, 200));
    frame.insert(box);
    auto gem = client_.images.getResIcon("coin");
    gem->setPosition(p.x + 36, p.y + kMoneyTop + 6);
    frame.insert(gem);
    labelMoney_ = frame.add(client_.labels.create({.text = "",
                                                   .x = p.x + p.w - 40,
                                                   .y = p.y + kMoneyTop + 10,
                                                   .size = kCoinSize,
                                                   .align = cls::utils::Align::Right}));
    showMoney();

    buttons_ = addPackButtons(client_, frame, packs_, kPackTop, [this](std::size_t i) { tapPack(i); });
}

void Charge::showMoney() const {
    if (auto* label = labelMoney_.get())
        label->update(std::to_string(cls::utils::jsonInt(client_.masterData.User, "Coin")));
}

void Charge::tapPack(std::size_t index) {
    if (index >= packs_.size()) return;
    // Copied because the confirmation below answers later, when packs_ may have been read anew.
    const GemPack pack = packs_[index];
    const ChargeInfo& info = client_.var.chargeInfo;
    if (info.type != ChargeInfo::kForFriend) {
        store_.purchase(pack);
        return;
    }
    const auto& text = client_.text;
    client_.alert.create(
        client_.alert.label(text.getDesc("UI", "TEXT_COIN_FRIEND_PRESENT", {info.friendName, pack.coin})),
        client_.alert.confirmCancel(), [this, pack](int button) {
            if (button == 1) store_.purchase(pack);
        });
}

}  // namespace ui::popup
