#pragma once

#include <memory>

#include "libs/service/ArrangeService.hpp"
#include "libs/service/GatheringService.hpp"
#include "ui/popup/CooltimeActionPopup.hpp"

namespace ui::popup {

// The warehouse arrangement: once the warehouse's cool-time is over, "ArrangeWarehouse" turns up one
// resource, which floats over the town; while it cools down, gems end it at once.
class Arrange : public CooltimeActionPopup {
  public:
    static constexpr const char* kSceneName = "ui.popup.Arrange";
    static constexpr int kWarehouse = 101;

    explicit Arrange(Client& client);

    const cls::utils::Label* rewardLine() const { return reward_.get(); }

  protected:
    void buildTexts(control::BasePopup& frame) override;
    void updateTexts() override;
    void execute() override;

  private:
    libs::service::ArrangeService service_;
    libs::service::GatheringService gathering_;
    std::shared_ptr<cls::utils::Label> reward_;
};

}  // namespace ui::popup
