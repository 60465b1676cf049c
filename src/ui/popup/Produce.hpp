#pragma once

#include <memory>
#include <optional>

#include "cls/utils/MyLabel.hpp"
#include "cls/utils/MyTimeLabel.hpp"
#include "libs/service/GatheringService.hpp"
#include "libs/service/ProduceService.hpp"
#include "ui/control/MyButton.hpp"
#include "ui/control/PopupScene.hpp"

class Client;

namespace ui::popup {

// The sound of a produced specialty item (100 to 111); none for another item.
std::optional<int> specialtySound(int itemId);

// A building's specialty production: the specialty of the menu button last pressed, the building's
// production cool-time counting down, one "ProduceItem" once it is over and the stock holds the client's
// threshold, and a gem reset of the cool-time ("CoinActionPrm") while it runs.
class Produce : public control::PopupScene {
  public:
    static constexpr const char* kSceneName = "ui.popup.Produce";
    static constexpr int kFirstSpecialtyButton = 100;

    explicit Produce(Client& client);

    control::MyButton* executeButton() const { return execute_.get(); }
    control::MyButton* resetButton() const { return reset_.get(); }
    const cls::utils::Label* titleLabel() const { return title_.get(); }
    const cls::utils::MyTimeLabel* countdown() const { return countdown_.get(); }
    // The rule that enables the buttons: the cool-time over and the threshold held.
    bool check();

  protected:
    void buildContent(control::BasePopup& frame, const platform::SceneParams& params) override;
    void refresh(control::BasePopup& frame, const platform::SceneParams& params) override;
    void stopRunning(control::BasePopup& frame) override;
    void goBack() override;

  private:
    // Texts, countdown and check from the stored user record.
    void update();
    void execute();
    void onReset();
    int buildingType() const;

    Client& client_;
    libs::service::ProduceService service_;
    libs::service::GatheringService buildings_;
    bool sending_ = false;
    std::shared_ptr<control::MyButton> execute_, reset_;
    std::shared_ptr<cls::utils::Label> title_, text_;
    std::shared_ptr<cls::utils::MyTimeLabel> countdown_;
};

}  // namespace ui::popup
