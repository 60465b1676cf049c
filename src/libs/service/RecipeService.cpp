/*
 * Sends the elixir command for an inventory slot, naming just the user field for the delivery.
 */
#include "libs/service/RecipeService.hpp"

namespace libs::service {

void RecipeService::CreateElixir(int recipeSlot, ServiceCallback callback) {
    send(model_, libs::model::RecipeModel::createElixir(recipeSlot), Delivery::replyOrCode({kUserField}),
         std::move(callback));
}

}  // namespace libs::service
