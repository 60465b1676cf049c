#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "libs/service/MainService.hpp"
#include "platform/native/TextInput.hpp"
#include "ui/control/MyButton.hpp"
#include "ui/control/OverlayPopup.hpp"
#include "ui/popup/ChargeStore.hpp"

class Client;

namespace ui::popup {

// The gem gift to a player named by the buyer: a name field where the gem purchase shows the gems held, and
// the gift packs, which take taps only while a name is typed. A tap checks the name ("GetUserId") and asks
// for confirmation; the gift then goes to the name so approved, whatever is typed afterwards.
class ChargeGift {
  public:
    static constexpr const char* kPlaceholder = "눌러서 유저이름 입력";
    static constexpr int kOwnName = -3011;
    static constexpr double kFieldTop = 18, kFieldHeight = 46, kPackTop = 82;

    explicit ChargeGift(Client& client);

    // `new`: does nothing while it is open; `onDone` runs after a successful gift, before the message.
    void open(std::function<void()> onDone = {});
    bool activity() const { return overlay_.activity(); }
    void close();

    const std::vector<GemPack>& packs() const { return packs_; }
    const std::vector<platform::Ref<control::MyButton>>& packButtons() const { return buttons_; }
    platform::TextInput* nameField() const { return field_.get(); }
    // The name the last confirmed gift goes to.
    const std::string& recipient() const { return recipient_; }
    void tapPack(std::size_t index);

  private:
    void build(control::BasePopup& frame, const std::function<void()>& close);
    void onEdit(const platform::TextEditEvent& event);
    void enablePacks(bool enabled);
    void confirm(const std::string& name, const GemPack& pack);
    void showField(bool shown);

    Client& client_;
    control::OverlayPopup overlay_;
    ChargeStore store_;
    libs::service::MainService main_;
    std::function<void()> onDone_;
    std::function<void()> close_;
    std::vector<GemPack> packs_;
    std::vector<platform::Ref<control::MyButton>> buttons_;
    std::shared_ptr<platform::TextInput> field_;
    bool packsEnabled_ = false;
    std::string recipient_;
};

}  // namespace ui::popup
