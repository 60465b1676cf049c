#pragma once

#include "libs/model/RecipeModel.hpp"
#include "libs/service/GameService.hpp"

namespace libs::service {

// Elixir making from recipe scrolls.
class RecipeService : public GameService {
  public:
    explicit RecipeService(const libs::model::ModelContext& context) : model_(context) {}

    // "CreateElixir": the recipe scroll's inventory slot. The reply on success ({User, ItemId, Amount}), else
    // the code.
    void CreateElixir(int recipeSlot, ServiceCallback callback);

  private:
    libs::model::RecipeModel model_;
};

}  // namespace libs::service
