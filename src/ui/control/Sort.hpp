#pragma once

#include <functional>
#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/db/SqlTypes.hpp"

namespace ui::control::Sort {

// The static item row of an item id, or none.
using ItemRowLookup = std::function<std::optional<platform::Row>(int itemId)>;

// The item id of an inventory entry (`Id` of `Data`); 0 when missing.
int itemIdOf(const nlohmann::json& entry);

// Equipment order: by item type (head first), inside a type by item level (highest first), all entries of
// one item id together in their input order. Every entry of the new list carries its static row as `data`
// (an empty object for an id without a row; such entries come after every type).
std::vector<nlohmann::json> sortEquipment(const std::vector<nlohmann::json>& entries,
                                          const ItemRowLookup& itemRow);
// Material order, in place: by item id, lowest first.
std::vector<nlohmann::json>& sortMaterial(std::vector<nlohmann::json>& entries);

}  // namespace ui::control::Sort
