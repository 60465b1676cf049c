#pragma once

#include "libs/model/BuildingModel.hpp"
#include "libs/service/GameService.hpp"

namespace libs::service {

// The palace's patrol.
class PatrolService : public GameService {
  public:
    explicit PatrolService(const libs::model::ModelContext& context) : model_(context) {}

    // Reply or code; a success reply carries `User` and `PatRet` {`PatrolId`, `rwvalue1`, `V1`}.
    void Patrol(ServiceCallback callback);

  private:
    libs::model::BuildingModel model_;
};

}  // namespace libs::service
