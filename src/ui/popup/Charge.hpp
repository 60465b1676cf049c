#pragma once

#include <functional>
#include <vector>

#include "cls/utils/MyLabel.hpp"
#include "ui/control/MyButton.hpp"
#include "ui/control/OverlayPopup.hpp"
#include "ui/popup/ChargeStore.hpp"

class Client;

namespace ui::popup {

// The gem purchase: up to six gem packs of the build's store, for the player or, as `ChargeInfo` says, as a
// gift to a friend, with the gems held at the top. It stays open after every purchase.
class Charge {
  public:
    static constexpr double kMoneyTop = 18, kMoneyHeight = 46, kPackTop = 82, kCoinSize = 26;

    explicit Charge(Client& client);

    // `new`: does nothing while it is open. `onDone` runs after every successful charge, before the message.
    void open(std::function<void()> onDone = {});
    bool activity() const { return overlay_.activity(); }
    void close();

    const std::vector<GemPack>& packs() const { return packs_; }
    const std::vector<platform::Ref<control::MyButton>>& packButtons() const { return buttons_; }
    const cls::utils::Label* labelMoney() const { return labelMoney_.get(); }
    // A pack tap: the gift confirmation first, then the purchase step.
    void tapPack(std::size_t index);

  private:
    void build(control::BasePopup& frame, const std::function<void()>& close);
    void showMoney() const;

    Client& client_;
    control::OverlayPopup overlay_;
    ChargeStore store_;
    std::function<void()> onDone_;
    std::function<void()> close_;
    std::vector<GemPack> packs_;
    std::vector<platform::Ref<control::MyButton>> buttons_;
    platform::Ref<cls::utils::Label> labelMoney_;
};

}  // namespace ui::popup
