#pragma once

#include <memory>
#include <optional>

#include "cls/utils/MyLabel.hpp"
#include "libs/service/ReligionService.hpp"
#include "ui/control/CostLines.hpp"
#include "ui/control/MyButton.hpp"
#include "ui/control/PopupScene.hpp"

class Client;

namespace ui::popup {

// The rite of a race: its religious building, its title, the rite's name and its sound.
struct Rite {
    int building;
    const char* title;
    const char* name;
    int sound;
};

// The rite of race 0, 1 or 2; none for another race.
std::optional<Rite> riteOf(int raceId);

// The race's rite at its church, mosque or temple: the effect the rite grants at the building's level, the
// server's quote of its cost (which the server may refuse, blocking the rite with an explanation) and one
// "Religion".
class Religion : public control::PopupScene {
  public:
    static constexpr const char* kSceneName = "ui.popup.Religion";

    explicit Religion(Client& client);

    control::MyButton* riteButton() const { return rite_.get(); }
    const cls::utils::Label* titleLabel() const { return title_.get(); }
    const cls::utils::Label* descLabel() const { return desc_.get(); }
    const cls::utils::Label* effectLabel() const { return effect_.get(); }
    const cls::utils::Label* messageLabel() const { return message_.get(); }
    const control::CostLines* costs() const { return costs_.get(); }

  protected:
    void buildContent(control::BasePopup& frame, const platform::SceneParams& params) override;
    void refresh(control::BasePopup& frame, const platform::SceneParams& params) override;
    void goBack() override;

  private:
    void quote();
    void perform();
    void arm(bool armed);

    Client& client_;
    libs::service::ReligionService service_;
    std::optional<Rite> riteInfo_;
    bool armed_ = false;
    int entry_ = 0;  // tells the quotes of this entry from earlier ones
    std::shared_ptr<control::MyButton> rite_;
    std::shared_ptr<cls::utils::Label> title_, desc_, effect_, message_;
    std::unique_ptr<control::CostLines> costs_;
};

}  // namespace ui::popup
