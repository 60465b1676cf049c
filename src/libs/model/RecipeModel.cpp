/*
 * Reads a recipe by its id, empty when there is none.
 */
#include "libs/model/RecipeModel.hpp"

namespace libs::model {

std::optional<platform::Row> RecipeModel::getrecipe(int recipeId) const {
    return selectFirst({.from = "t_SDRecipe", .equal = {{"id", recipeId}}});
}

}  // namespace libs::model
