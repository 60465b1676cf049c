#pragma once

#include "libs/model/BuildingModel.hpp"
#include "libs/service/GameService.hpp"

namespace libs::service {

// Logging, quarrying, mining and tax collection with gather orders.
class GatheringService : public GameService {
  public:
    explicit GatheringService(const libs::model::ModelContext& context) : model_(context) {}

    // Kind 0 lumber, 1 stone, 2 iron, 3 gold (the tax). Reply or code; a success reply carries `User` and
    // `Res` with the amount gained under the resource's name.
    void gather(int kind, int count, ServiceCallback callback);
    // User record or code.
    void ArrangeWarehouse(ServiceCallback callback);
    void Donate(ServiceCallback callback);

    // {v1, v2, v3}: `val4`, `val5` and `val6` of the building level's row (null where missing).
    nlohmann::json getVal(int id, int level) const;

  private:
    libs::model::BuildingModel model_;
};

}  // namespace libs::service
