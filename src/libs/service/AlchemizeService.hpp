#pragma once

#include "libs/model/AlchemizeModel.hpp"
#include "libs/service/GameService.hpp"

namespace libs::service {

// The alchemy experiment: its cost and the experiment itself.
class AlchemizeService : public GameService {
  public:
    explicit AlchemizeService(const libs::model::ModelContext& context) : model_(context) {}

    // "GetResourceAlchemy" (no values): the reply on success ({Res}, a resource cost), else the code.
    void getResourceAlchemy(ServiceCallback callback);
    // "Alchemize" (no values): the reply on success ({User, ItemId, Amount}), else the code.
    void alchemize(ServiceCallback callback);

  private:
    libs::model::AlchemizeModel model_;
};

}  // namespace libs::service
