#pragma once

#include <string>
#include <vector>

#include "libs/model/BuildingModel.hpp"
#include "libs/service/GameService.hpp"

namespace libs::service {

// Construction and upgrade of the selected building: the cost quotes, the commands and the texts of a level.
class UpgradeService : public GameService {
  public:
    explicit UpgradeService(const libs::model::ModelContext& context);

    // User record or code.
    void upgrade(int siteId, ServiceCallback callback);
    void build(int siteId, int buildingType, ServiceCallback callback);
    // The cost quotes as they came: `ECode` 0 when the level's requirements are met, `Res` in every case.
    void getResourceBldgUp(int siteId, ServiceCallback callback);
    void getResourceBldg(int buildingType, ServiceCallback callback);

    std::string getEffect(int id, int level) const { return model_.getEffect(id, level); }
    // The requirement texts of a building level, in the order of its requirements.
    std::vector<std::string> getCondition(int id, int level) const;
    // The building's "BLDG" `desc2` filled with the row's effect values as stored.
    std::string getDesc(int id, int level) const;

  private:
    libs::model::BuildingModel model_;
    const libs::utils::MyText& text_;
};

}  // namespace libs::service
