#pragma once

#include <optional>

#include <nlohmann/json.hpp>

#include "libs/service/RegionService.hpp"
#include "ui/control/PopupScene.hpp"

namespace libs::utils {
class MyLink;
}
namespace ui {
class MasterData;
}

namespace ui::popup {

// The list of opponents in the player's start region. It asks for the region map of the start region and
// keeps the reply, but its list is never filled: it shows an empty list with the selection frame alone.
class OtherPCList : public control::PopupScene {
  public:
    static constexpr const char* kSceneName = "ui.popup.OtherPCList";
    static constexpr const char* kSelectFrame = "res/image/ui/common/hero_inventory_item_slot_select.png";
    static constexpr double kListWidth = 926, kListHeight = 578;
    static constexpr double kRowStep = 146, kListExtra = 137;
    static constexpr double kSelectSize = 90;

    OtherPCList(const control::ControlContext& controls, const libs::model::ModelContext& models,
                const MasterData& masterData, libs::utils::MyLink& myLink);

    // The reply of the region map request, once it arrived.
    const std::optional<nlohmann::json>& regionMap() const { return regionMap_; }

  protected:
    void buildContent(control::BasePopup& frame, const platform::SceneParams& params) override;
    void goBack() override;

  private:
    libs::service::RegionService region_;
    const MasterData& masterData_;
    libs::utils::MyLink& myLink_;
    std::optional<nlohmann::json> regionMap_;
};

}  // namespace ui::popup
