/*
 * Reads items, elixirs and enchanting rates by key, one row each.
 */
#include "libs/model/ItemModel.hpp"

namespace libs::model {

// The text type must be part of the condition, because t_SDText also holds NPC and shop texts
// under their own ids. An item without an "ITEM" text yields nothing.
std::optional<platform::Row> ItemModel::getItem(int itemId) const {
    return selectFirst({.from = "t_SDItem i JOIN t_SDText t ON t.id = i.id",
                        .columns = "i.*, t.name, t.desc1, t.desc2",
                        .equal = {{"t.type", "ITEM"}, {"i.id", itemId}}});
}

std::optional<platform::Row> ItemModel::getElixir(int elixirId) const {
    return selectFirst({.from = "t_SDElixir", .equal = {{"id", elixirId}}});
}

std::optional<platform::Row> ItemModel::getEnchantRate(int level) const {
    return selectFirst({.from = "t_SDEnchantRate", .equal = {{"lv", level}}});
}

}  // namespace libs::model
