#pragma once

#include <optional>

#include "libs/model/NPCModel.hpp"
#include "libs/model/RegionModel.hpp"
#include "libs/service/GameService.hpp"

namespace libs::service {

// The region map: its points, their reset, and the NPCs on them.
class RegionService : public GameService {
  public:
    explicit RegionService(const libs::model::ModelContext& context) : model_(context), npcs_(context) {}

    // Reply or code; a success reply carries `MapPoints` (and `Remain`, the seconds until the free reset).
    void getRegionMap(int regionId, ServiceCallback callback);
    // Reply or code; a success reply carries `MapPoints`, and usually `Coin` and `QProgress`, which callers
    // store when they came.
    void refreshRegionMap(int regionId, bool reset, ServiceCallback callback);

    platform::Rows getRegionData(int regionId, std::optional<int> pointType = std::nullopt) const {
        return model_.getRegionData(regionId, pointType);
    }
    std::optional<platform::Row> getNPC(int npcId) const { return npcs_.getNPC(npcId); }

  private:
    libs::model::RegionModel model_;
    libs::model::NPCModel npcs_;
};

}  // namespace libs::service
