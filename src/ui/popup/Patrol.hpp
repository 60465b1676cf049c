#pragma once

#include <memory>

#include "cls/utils/MyLabel.hpp"
#include "libs/service/PatrolService.hpp"
#include "ui/control/MyButton.hpp"
#include "ui/control/PopupScene.hpp"
#include "ui/control/UseMagicGem.hpp"

class Client;

namespace ui::popup {

// The palace's patrol: one whole patrol order sends a patrol out once the patrol cool-time is over; the
// server's find shows in the patrol result panel. The screen shrinks into the menu's patrol button when it
// closes.
class Patrol : public control::PopupScene {
  public:
    static constexpr const char* kSceneName = "ui.popup.Patrol";
    static constexpr double kShrinkOffset = 30;

    explicit Patrol(Client& client);

    control::MyButton* patrolButton() const { return patrol_.get(); }
    const cls::utils::Label* ordersLabel() const { return orders_.get(); }

  protected:
    void buildContent(control::BasePopup& frame, const platform::SceneParams& params) override;
    void refresh(control::BasePopup& frame, const platform::SceneParams& params) override;
    void goBack() override;

  private:
    // The orders line and the check; `blocked` keeps the button disabled (after an error).
    void update(control::BasePopup& frame);
    void send();

    Client& client_;
    libs::service::PatrolService service_;
    bool blocked_ = false;
    std::shared_ptr<control::MyButton> patrol_;
    std::shared_ptr<control::ProclamationButton> refill_;
    std::shared_ptr<cls::utils::Label> orders_, text_;
};

}  // namespace ui::popup
