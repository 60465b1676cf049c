#pragma once

#include "libs/service/DonateService.hpp"
#include "ui/popup/CooltimeActionPopup.hpp"

namespace ui::popup {

// The donation at the race's church, mosque or temple: once its cool-time is over, "Donate" brings a
// blessing, shown in the donation result panel over the town; while it cools down, gems end it at once.
class Donate : public CooltimeActionPopup {
  public:
    static constexpr const char* kSceneName = "ui.popup.Donate";

    explicit Donate(Client& client);

  protected:
    void buildTexts(control::BasePopup& frame) override;
    void execute() override;

  private:
    libs::service::DonateService service_;
};

}  // namespace ui::popup
