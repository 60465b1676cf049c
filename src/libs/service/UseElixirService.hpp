#pragma once

#include "libs/model/UseElixirModel.hpp"
#include "libs/service/GameService.hpp"

namespace libs::service {

// Applying an elixir to an equipment item.
class UseElixirService : public GameService {
  public:
    explicit UseElixirService(const libs::model::ModelContext& context) : model_(context) {}

    // "UseElixir": the equipment's inventory slot, the elixir's inventory slot. The reply on success
    // ({Result, ItemId, ElixirId, EffValue, Amount, User}), else the code.
    void useElixir(int itemSlot, int elixirSlot, ServiceCallback callback);

  private:
    libs::model::UseElixirModel model_;
};

}  // namespace libs::service
