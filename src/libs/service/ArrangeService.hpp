#pragma once

#include "libs/model/BuildingModel.hpp"
#include "libs/service/GameService.hpp"

namespace libs::service {

// The warehouse arrangement.
class ArrangeService : public GameService {
  public:
    explicit ArrangeService(const libs::model::ModelContext& context) : model_(context) {}

    // Reply or code; a success reply carries `User`, and `Reward` {`RType`, `V1`} when the arrangement gave
    // something.
    void Arrange(ServiceCallback callback);

  private:
    libs::model::BuildingModel model_;
};

}  // namespace libs::service
