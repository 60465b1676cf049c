/*
 * Keeps a character's items as JSON inside the server state, so each change made through an
 * Inventory is at once a change of the character. Constructing one creates the slot array if
 * needed and hands out the starter items once. Items are then found by slot number or by item id,
 * added to a stack or a new slot, and taken until the slot disappears. Refusals are thrown as
 * CommandError before the call has changed anything.
 */
#include "standin/Inventory.hpp"

#include <algorithm>

#include "standin/ArmyErrorCode.hpp"
#include "standin/ArmyState.hpp"
#include "standin/CommandTable.hpp"

namespace standin::army {
namespace {

// A new character's items: equipment, consumables, materials, recipe scrolls with what one of them needs, and
// elixirs.
constexpr std::pair<int, int> kStarterItems[] = {{1001, 1},  {1003, 1}, {2001, 3}, {2004, 1}, {3001, 10},
                                                 {3002, 10}, {3003, 6}, {4001, 1}, {5001, 2}, {8002, 2},
                                                 {102, 5},   {103, 3},  {8101, 1}, {8301, 1}};

// Gives the slot array itself, not a copy. A state without an array gets an empty one, with
// numbering starting at 1.
nlohmann::json& slotsOf(Character& character) {
    nlohmann::json& state = serverState(character);
    if (!state["Inventory"].is_array()) {
        state["Inventory"] = nlohmann::json::array();
        state["NextSlot"] = 1;
    }
    return state["Inventory"];
}

int itemIdOf(const nlohmann::json& slot) {
    return slot["Data"].value("Id", 0);
}

}  // namespace

// Ids outside the listed ranges count as materials. The bound at 8100 is exclusive: 8101 is an
// elixir, while the scroll 8002 is a material.
int categoryOf(int itemId) {
    if (itemId >= 1000 && itemId < 2000) return kEquipment;
    if ((itemId >= 2000 && itemId < 3000) || (itemId >= 20000 && itemId < 30000)) return kConsumables;
    if ((itemId >= 5000 && itemId < 6000) || (itemId > 8100 && itemId < 9000)) return kElixirs;
    return kMaterials;
}

// Looks keys up with find because the state is const and may lack them; a category without a
// stored integer has the default size.
int capacityOf(const nlohmann::json& serverState, int category) {
    if (!serverState.is_object()) return kCategorySlots;
    const auto sizes = serverState.find("InventorySize");
    if (sizes == serverState.end() || !sizes->is_object()) return kCategorySlots;
    const auto size = sizes->find(std::to_string(category));
    return size != sizes->end() && size->is_number_integer() ? size->get<int>() : kCategorySlots;
}

// Builds on the current capacity: 20 becomes 25, then 30.
void extendCapacity(nlohmann::json& serverState, int category) {
    serverState["InventorySize"][std::to_string(category)] =
        capacityOf(serverState, category) + kExtensionSlots;
}

// The flag, not an empty array, decides about the starter items, so a character who has used
// everything up gets no second set. The first set fills slots 1 to 14.
Inventory::Inventory(Character& character) : slots_(slotsOf(character)), state_(serverState(character)) {
    if (state_.value("InventoryFilled", false)) return;
    state_["InventoryFilled"] = true;
    for (const auto& [itemId, amount] : kStarterItems) add(itemId, amount);
}

nlohmann::json Inventory::page(int category) const {
    nlohmann::json items = nlohmann::json::array();
    for (const auto& slot : slots_) {
        if (slot.value("Category", -1) != category) continue;
        items.push_back({{"Slot", slot["Slot"]},
                         {"Data", slot["Data"]},
                         {"Amount", slot["Amount"]},
                         {"ElixirId", slot.value("ElixirId", 0)},
                         {"ElixirEffValue", slot.value("ElixirEffValue", 0)}});
    }
    return items;
}

// Number and category must both match, so a command meant for equipment cannot reach a potion by
// its slot number.
nlohmann::json& Inventory::slot(std::int64_t number, int category) {
    for (auto& slot : slots_) {
        if (slot.value("Slot", std::int64_t{-1}) == number && slot.value("Category", -1) == category)
            return slot;
    }
    throw CommandError{ecode::army::EmptySlot};
}

std::int64_t Inventory::countOf(int itemId) const {
    std::int64_t count = 0;
    for (const auto& slot : slots_) {
        if (itemIdOf(slot) == itemId) count += slot.value("Amount", std::int64_t{0});
    }
    return count;
}

// The returned reference points into the slot array; a later add or take can move the elements, so
// use it before then.
nlohmann::json& Inventory::add(int itemId, std::int64_t amount) {
    const int category = categoryOf(itemId);
    if (category != kEquipment) {
        for (auto& slot : slots_) {
            if (itemIdOf(slot) != itemId) continue;
            slot["Amount"] = slot.value("Amount", std::int64_t{0}) + amount;
            return slot;
        }
    }
    // NextSlot only grows, so the number of an emptied slot is not given out again.
    const std::int64_t number = state_.value("NextSlot", std::int64_t{1});
    state_["NextSlot"] = number + 1;
    slots_.push_back({{"Slot", number},
                      {"Category", category},
                      {"Data", {{"Id", itemId}}},
                      {"Amount", category == kEquipment ? 1 : amount},
                      {"ElixirId", 0},
                      {"ElixirEffValue", 0}});
    return slots_.back();
}

// The number alone is enough here, as numbering runs across all categories.
void Inventory::take(std::int64_t number, std::int64_t amount) {
    for (auto it = slots_.begin(); it != slots_.end(); ++it) {
        if (it->value("Slot", std::int64_t{-1}) != number) continue;
        const std::int64_t held = it->value("Amount", std::int64_t{0});
        if (held < amount) throw CommandError{ecode::army::NotEnoughItems};
        if (held == amount)
            slots_.erase(it);
        else
            (*it)["Amount"] = held - amount;
        return;
    }
    throw CommandError{ecode::army::EmptySlot};
}

// Counting first makes this all or nothing: a shortage throws before the first slot is touched.
void Inventory::takeItem(int itemId, std::int64_t amount) {
    if (countOf(itemId) < amount) throw CommandError{ecode::army::NotEnoughItems};
    while (amount > 0) {
        // Searched afresh each round, because take may erase the slot and invalidate the iterator.
        // Taking 2 of an equipment item held in two slots needs two rounds of 1.
        const auto it = std::find_if(slots_.begin(), slots_.end(),
                                     [&](const nlohmann::json& slot) { return itemIdOf(slot) == itemId; });
        const std::int64_t taken = std::min(amount, (*it).value("Amount", std::int64_t{0}));
        take((*it)["Slot"].get<std::int64_t>(), taken);
        amount -= taken;
    }
}

}  // namespace standin::army
