#pragma once

#include "libs/model/GameModel.hpp"

namespace libs::model {

// Applying an elixir to an equipment item.
class UseElixirModel : public GameModel {
  public:
    using GameModel::GameModel;

    // The equipment's inventory slot, then the elixir's.
    static Command useElixir(int itemSlot, int elixirSlot) { return {"UseElixir", {itemSlot, elixirSlot}}; }
};

}  // namespace libs::model
