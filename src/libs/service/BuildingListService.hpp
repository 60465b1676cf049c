#pragma once

#include <optional>

#include "libs/enum/BuildingType.hpp"
#include "libs/model/BuildingModel.hpp"
#include "libs/service/GameService.hpp"

namespace libs::service {

// The buildings that can be built on an empty site.
class BuildingListService : public GameService {
  public:
    explicit BuildingListService(const libs::model::ModelContext& context);

    // Always a table, whatever the code: {`ECode`, `Effect`, `Buildable`}, where each entry of the reply's
    // `Buildable` becomes its building description {`id`, `name`, `desc`, `img`} with `data` = the entry.
    // A reply that did not decode gives the table with kNoReplyCode and no entries.
    void getBuildable(int siteId, ServiceCallback callback);
    // `User.Buildings` on success, else the code.
    void build(int siteId, int buildingType, ServiceCallback callback);

    std::optional<platform::Row> getBuildingData(int id, std::optional<int> level) const {
        return model_.getBuildingData(id, level);
    }
    platform::Rows getBuildInfo() const { return model_.getBuildInfo(); }
    // The name, description and level-1 picture of a building type for the user's race.
    libs::enum_::BuildingType::BuildingInfo getInfo(int buildingType) const;

    // The table `getBuildable` hands over for a reply (absent when it did not decode).
    nlohmann::json shapeBuildable(const std::optional<nlohmann::json>& reply) const;

  private:
    libs::model::BuildingModel model_;
    const ui::MasterData& masterData_;
    const libs::utils::MyText& text_;
};

}  // namespace libs::service
