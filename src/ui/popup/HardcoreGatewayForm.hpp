#pragma once

#include <array>
#include <memory>

#include "cls/utils/MyLabel.hpp"
#include "libs/service/ChallengeService.hpp"
#include "ui/control/MyButton.hpp"
#include "ui/control/PopupScene.hpp"

class Client;

namespace ui::popup {

// The hardcore corps: the three posts (aide left, commander in the middle, advisor right) with the hero in
// each, the corps's weighted values, the hero picker for a post, and once all three are filled the price
// of the battle and its cost overlay.
class HardcoreGatewayForm : public control::PopupScene {
  public:
    static constexpr const char* kSceneName = "ui.popup.HardcoreGatewayForm";

    explicit HardcoreGatewayForm(Client& client);

    // The area of a post (1 to 3) that takes its tap.
    platform::Group* postArea(int post) const { return areas_[static_cast<std::size_t>(post - 1)].get(); }
    control::MyButton* confirmButton() const { return confirm_.get(); }
    control::MyButton* deployButton() const { return deploy_.get(); }
    const cls::utils::Label* abilityLine() const { return ability_.get(); }
    void openPicker(int post);
    void confirm();

  protected:
    void buildContent(control::BasePopup& frame, const platform::SceneParams& params) override;
    void refresh(control::BasePopup& frame, const platform::SceneParams& params) override;
    void goBack() override;

  private:
    void showPost(int post, platform::Group& area);
    void enableConfirm();

    Client& client_;
    libs::service::ChallengeService service_;
    std::array<std::shared_ptr<platform::Group>, 3> areas_;
    std::shared_ptr<platform::Group> posts_;
    std::shared_ptr<cls::utils::Label> ability_;
    std::shared_ptr<control::MyButton> confirm_, deploy_;
    platform::ListenerId confirmTap_ = 0;
    bool quoting_ = false;
    std::shared_ptr<char> alive_ = std::make_shared<char>();
};

}  // namespace ui::popup
