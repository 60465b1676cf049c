#pragma once

#include <optional>

#include "libs/model/GameModel.hpp"

namespace libs::model {

// Elixir recipes; "CreateElixir" is sent through this instance.
class RecipeModel : public GameModel {
  public:
    using GameModel::GameModel;

    static Command createElixir(int recipeSlot) { return {"CreateElixir", {recipeSlot}}; }

    // The t_SDRecipe row of a recipe (`stuff1`..`stuff3`, `amount1`..`amount3`).
    std::optional<platform::Row> getrecipe(int recipeId) const;
};

}  // namespace libs::model
