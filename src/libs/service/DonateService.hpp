#pragma once

#include "libs/model/BuildingModel.hpp"
#include "libs/service/GameService.hpp"

namespace libs::service {

// The donation at the church, mosque or temple.
class DonateService : public GameService {
  public:
    explicit DonateService(const libs::model::ModelContext& context) : model_(context) {}

    // Reply or code; a success reply carries `User` and `Bless` {`Id`, `V1`, `V2`}.
    void Donate(ServiceCallback callback);

  private:
    libs::model::BuildingModel model_;
};

}  // namespace libs::service
