#pragma once

#include <optional>

#include "libs/model/InventoryPage.hpp"
#include "libs/model/ItemModel.hpp"
#include "libs/service/GameService.hpp"

namespace libs::service {

// Equipment and inventory: inventory pages, item counts, selling, using, equipping, and the static reads of
// items, elixirs and enchanting rates.
class HeroItemService : public GameService {
  public:
    // The inventory slot "SwapItem" sends to take off the item in an equipment slot.
    static constexpr int kTakeOff = 255;

    explicit HeroItemService(const libs::model::ModelContext& context) : model_(context) {}

    // "GetInventoryPage": category, page (every caller asks page 0). The reply (an `InventoryPage`) whatever
    // its ECode; no call at all when the reply did not decode, so the screen keeps what it shows.
    void getInventory(libs::model::InventoryCategory category, int page, ServiceCallback callback);
    // "GetItemAmount": item id. The reply as it came: a bare number, the count held.
    void getItemAmount(int itemId, ServiceCallback callback);
    // "SellUserItem": category, inventory slot. "UseItem": hero id, inventory slot. "SwapItem": hero id,
    // inventory slot (or kTakeOff), equipment slot (the item's type, 0 to 5). Each: the reply on success,
    // else the code.
    void sellUserItem(libs::model::InventoryCategory category, int slot, ServiceCallback callback);
    void useItem(int heroId, int slot, ServiceCallback callback);
    void swapItem(int heroId, int slot, int equipmentSlot, ServiceCallback callback);

    std::optional<platform::Row> getItem(int itemId) const { return model_.getItem(itemId); }
    std::optional<platform::Row> getElixir(int elixirId) const { return model_.getElixir(elixirId); }
    std::optional<platform::Row> getEnchantRate(int level) const { return model_.getEnchantRate(level); }

  private:
    libs::model::ItemModel model_;
};

}  // namespace libs::service
