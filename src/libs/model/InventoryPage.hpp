#pragma once

#include <cstdint>
#include <vector>

#include <nlohmann/json.hpp>

namespace libs::model {

// The inventory categories ("GetInventoryPage", "SellUserItem").
enum class InventoryCategory { Equipment = 0, Consumables = 1, Materials = 2, Elixirs = 3 };

// One slot of an inventory page. Reads never throw; a missing field gives 0.
class InventoryItem {
  public:
    explicit InventoryItem(nlohmann::json entry) : entry_(std::move(entry)) {}

    // The slot number the item commands send back to name the item.
    int slot() const;
    int itemId() const;  // Data.Id, key of t_SDItem
    int64_t amount() const;
    int elixirId() const;  // 0 for none
    double elixirEffValue() const;

  private:
    nlohmann::json entry_;
};

// The reply of "GetInventoryPage": the category's slot count and its items.
class InventoryPage {
  public:
    explicit InventoryPage(nlohmann::json reply) : reply_(std::move(reply)) {}

    int size() const;
    std::vector<InventoryItem> items() const;

  private:
    nlohmann::json reply_;
};

}  // namespace libs::model
