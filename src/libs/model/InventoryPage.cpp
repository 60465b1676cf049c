/*
 * Wraps the inventory reply and reads its fields on demand, so nothing is checked until a getter
 * is called. The page hands out items that each hold their own JSON.
 */
#include "libs/model/InventoryPage.hpp"

#include "cls/utils/JsonRead.hpp"

namespace libs::model {

using cls::utils::jsonInt;
using cls::utils::jsonInt32;

int InventoryItem::slot() const {
    return jsonInt32(entry_, "Slot");
}

// The id sits one level deeper than the other fields, inside the `Data` object.
int InventoryItem::itemId() const {
    return jsonInt32(cls::utils::jsonObject(entry_, "Data"), "Id");
}

int64_t InventoryItem::amount() const {
    return jsonInt(entry_, "Amount");
}

int InventoryItem::elixirId() const {
    return jsonInt32(entry_, "ElixirId");
}

double InventoryItem::elixirEffValue() const {
    return cls::utils::jsonNumber(entry_, "ElixirEffValue");
}

// Comes from the reply's own field, not from the number of entries.
int InventoryPage::size() const {
    return jsonInt32(reply_, "size");
}

std::vector<InventoryItem> InventoryPage::items() const {
    std::vector<InventoryItem> items;
    // Entries that are not objects are skipped, so an item's index here may differ from its index
    // in the reply; use slot() to name it.
    for (const auto& entry : cls::utils::jsonArray(reply_, "items"))
        if (entry.is_object()) items.emplace_back(entry);
    return items;
}

}  // namespace libs::model
