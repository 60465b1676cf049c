#pragma once

#include <cstdint>

#include "libs/model/BuildingModel.hpp"
#include "libs/service/GameService.hpp"

namespace libs::service {

// The market place's resource exchange.
class ExchangeService : public GameService {
  public:
    explicit ExchangeService(const libs::model::ModelContext& context) : model_(context) {}

    // Source 0 gold, 1 lumber, 2 stone, 3 iron; target 1 lumber, 2 stone, 3 iron. User record or code.
    void Exchange(int source, int64_t amount, int target, ServiceCallback callback);

  private:
    libs::model::BuildingModel model_;
};

}  // namespace libs::service
