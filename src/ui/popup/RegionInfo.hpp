#pragma once

#include <memory>
#include <vector>

#include "cls/utils/MyLabel.hpp"
#include "libs/model/WorldModel.hpp"
#include "libs/service/DispatchService.hpp"
#include "ui/control/PopupScene.hpp"

class Client;

namespace ui::popup {

// Any region of the world map (`selMapId` of `selectedWorld`): its name and description, the hero levels it
// suits for the player's race, its hourly yields (raised by a hero dispatched there) and its one or two
// regional features. Reads only the static rows and the user record; redrawn on every entry.
class RegionInfo : public control::PopupScene {
  public:
    static constexpr const char* kSceneName = "ui.popup.RegionInfo";

    explicit RegionInfo(Client& client);

    const cls::utils::Label* title() const { return title_.get(); }
    const cls::utils::Label* description() const { return description_.get(); }
    const cls::utils::Label* levelLine() const { return level_.get(); }
    const cls::utils::Label* yields() const { return yields_.get(); }
    // The feature entries shown (one group each, the first at the top of the box).
    const std::vector<std::shared_ptr<platform::Group>>& features() const { return features_; }

  protected:
    void buildContent(control::BasePopup& frame, const platform::SceneParams& params) override;
    void refresh(control::BasePopup& frame, const platform::SceneParams& params) override;
    void goBack() override;

  private:
    int regionId() const;
    double dispatchBonus(int region) const;
    void showFeatures(int region);

    Client& client_;
    libs::model::WorldModel world_;
    libs::service::DispatchService dispatches_;
    std::shared_ptr<cls::utils::Label> title_, description_, level_, yields_;
    std::vector<std::shared_ptr<platform::Group>> features_;
    double featureX_ = 0, featureTop_ = 0, featureBottom_ = 0;
};

}  // namespace ui::popup
