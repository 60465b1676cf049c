#pragma once

#include <memory>
#include <vector>

#include "libs/service/BuildingListService.hpp"
#include "platform/widget/ScrollView.hpp"
#include "ui/control/PopupScene.hpp"

class Client;

namespace ui::popup {

// The catalogue the tutorial shows: the buildings of the player's race in catalogue order, each with its
// picture, name and description, scrolled to the part the tutorial's step talks about (its
// `buildingListType`: 2 four rows down, 3 eight rows down, 4 only the wall). Read-only; it sends nothing.
class tutoBuildingList : public control::PopupScene {
  public:
    static constexpr const char* kSceneName = "ui.popup.tutoBuildingList";
    static constexpr platform::Size kRow{552, 142};
    static constexpr double kGap = 5;
    static constexpr double kRowStep = 147;
    static constexpr platform::Size kView{563, 516};
    static constexpr platform::Size kPicture{187, 127};
    static constexpr int kWall = 2;
    static constexpr int kFirstResourceBuilding = 100;
    static constexpr int kEveryRace = 255;

    explicit tutoBuildingList(Client& client);

    // The building ids of the rows, top to bottom.
    const std::vector<int>& shown() const { return shown_; }
    platform::ScrollView* list() const { return list_.get(); }

  protected:
    void buildContent(control::BasePopup& frame, const platform::SceneParams& params) override;
    void refresh(control::BasePopup& frame, const platform::SceneParams& params) override;
    void goBack() override;

  private:
    std::shared_ptr<platform::Group> makeRow(int buildingId) const;

    Client& client_;
    libs::service::BuildingListService service_;
    std::vector<int> shown_;
    std::shared_ptr<platform::ScrollView> list_;
};

}  // namespace ui::popup
