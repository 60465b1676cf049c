/*
 * Reads composition recipes by item or by item level, and decomposition chances by level.
 */
#include "libs/model/DecompositionModel.hpp"

namespace libs::model {

// A recipe has to be joined to its item to be filtered by level; sorting by the recipe's rowid
// fixes the order whichever table drives the join.
platform::Rows DecompositionModel::getCompositionList(int level) const {
    return select({.from = "t_SDComposition c JOIN t_SDItem i ON i.id = c.itemid",
                   .columns = "i.lv, c.*",
                   .equal = {{"i.lv", level}},
                   .asc = {"c.rowid"}});
}

std::optional<platform::Row> DecompositionModel::getDecompositionProb(int level) const {
    return selectFirst({.from = "t_SDDecompositionProb", .equal = {{"lv", level}}});
}

std::optional<platform::Row> DecompositionModel::getCompositionRecipe(int itemId) const {
    return selectFirst({.from = "t_SDComposition", .equal = {{"itemid", itemId}}});
}

}  // namespace libs::model
