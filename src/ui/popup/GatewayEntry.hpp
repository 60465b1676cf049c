#pragma once

#include <memory>

#include "cls/utils/MyLabel.hpp"
#include "libs/service/ChallengeService.hpp"
#include "ui/control/MyButton.hpp"
#include "ui/control/PopupScene.hpp"
#include "ui/popup/GatewayLadder.hpp"

class Client;

namespace ui::popup {

// The entry of a ladder: the day's free entry, or once it is used a further entry for gems; while a run is
// under way it passes straight on to the ladder list.
class GatewayEntry : public control::PopupScene {
  public:
    GatewayEntry(Client& client, const GatewayLadder& ladder);

    control::MyButton* joinButton() const { return join_.get(); }
    control::MyButton* resetButton() const { return reset_.get(); }
    control::MyButton* rankButton() const { return rank_.get(); }
    const cls::utils::Label* entryLine() const { return entryLine_.get(); }

    void tapJoin();
    void tapReset();

  protected:
    void buildContent(control::BasePopup& frame, const platform::SceneParams& params) override;
    void refresh(control::BasePopup& frame, const platform::SceneParams& params) override;
    void goBack() override;

  private:
    void update();

    Client& client_;
    const GatewayLadder& ladder_;
    libs::service::ChallengeService service_;
    std::shared_ptr<control::MyButton> join_, reset_, rank_;
    std::shared_ptr<cls::utils::Label> entryLine_;
    platform::ListenerId resetTap_ = 0;
    std::shared_ptr<char> alive_ = std::make_shared<char>();
};

class Gateway : public GatewayEntry {
  public:
    static constexpr const char* kSceneName = "ui.popup.Gateway";
    explicit Gateway(Client& client) : GatewayEntry(client, GatewayLadder::gateway()) {}
};

class HardcoreGatewayIntro : public GatewayEntry {
  public:
    static constexpr const char* kSceneName = "ui.popup.HardcoreGatewayIntro";
    explicit HardcoreGatewayIntro(Client& client) : GatewayEntry(client, GatewayLadder::hardcore()) {}
};

}  // namespace ui::popup
