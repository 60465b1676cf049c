#pragma once

#include <optional>

#include "libs/model/GameModel.hpp"

namespace libs::model {

// Items, elixirs and enchanting rates; the equipment and inventory commands are sent through this instance.
class ItemModel : public GameModel {
  public:
    using GameModel::GameModel;

    static Command getInventoryPage(int category, int page) { return {"GetInventoryPage", {category, page}}; }
    static Command getItemAmount(int itemId) { return {"GetItemAmount", {itemId}}; }
    static Command sellUserItem(int category, int slot) { return {"SellUserItem", {category, slot}}; }
    static Command useItem(int heroId, int slot) { return {"UseItem", {heroId, slot}}; }
    // `slot` 255 takes off the item in the equipment slot.
    static Command swapItem(int heroId, int slot, int equipmentSlot) {
        return {"SwapItem", {heroId, slot, equipmentSlot}};
    }

    // Every t_SDItem column of an item with the `name`, `desc1` and `desc2` of its "ITEM" text.
    std::optional<platform::Row> getItem(int itemId) const;
    // The t_SDElixir row of an elixir (`enchantlv`, `effect`).
    std::optional<platform::Row> getElixir(int elixirId) const;
    // The t_SDEnchantRate row of a level.
    std::optional<platform::Row> getEnchantRate(int level) const;
};

}  // namespace libs::model
